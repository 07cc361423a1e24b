/*
 * Hands a line to the voice and to the typewriter, which then advances by frame time until the
 * line is full or tapped.
 */
#include "presentation/player_line.h"

#include "host/time.h"
#include "runtime/player_settings.h"

void PlayerLine::Show(const host::Ref<host::Text>& label, std::string line) {
    // Said first, since the next call moves the string away.
    voice_.Say(line);
    typewriter_.Begin(label, std::move(line), runtime::PlayerSettings::TextSpeed());
}

void PlayerLine::Update() { typewriter_.Advance(host::Time::deltaTime()); }

bool PlayerLine::CompleteOnTap() {
    if (!typewriter_.Typing()) return false;
    typewriter_.Finish();
    return true;
}
