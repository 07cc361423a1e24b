/*
 * Keeps credentials in an encrypted file, with the key in a second file beside it. Construction
 * reads and opens the file at once, so the state is already Loaded or Failed when the constructor
 * returns. Writing makes sure there is a key, turns the whole set into JSON, seals it and replaces
 * the file. The key in memory links the two: loading leaves it for later writes, and a write makes
 * one when none was loaded.
 */
#include "host/credentials/sealed_file.h"

#include <sodium.h>

#include "host/files.h"
#include "host/json.h"
#include "host/log.h"

namespace host {

namespace {

// Marks the layout: this text, the nonce, then the sealed JSON object of keys to values.
constexpr std::string_view kMagic = "orrin-sealed-1\n";
constexpr std::string_view kUnreadable = "Credential store unreadable: ";

// Plain text of secrets is wiped from memory once it is no longer needed.
struct Wiped {
    explicit Wiped(std::string text) : text(std::move(text)) {}
    ~Wiped() { sodium_memzero(text.data(), text.size()); }
    std::string text;
};

bool Unreadable(std::string_view why) {
    Log::Error(std::string(kUnreadable) + std::string(why));
    return false;
}

std::optional<CredentialEntries> ParseEntries(const std::string& text) {
    // Parsing with exceptions off gives a discarded value for malformed text, which is not an
    // object and so is refused below.
    Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    CredentialEntries entries;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) return std::nullopt;
        entries[key] = value.get<std::string>();
    }
    return entries;
}

std::optional<std::string> Open(const std::string& sealed, const std::string& key) {
    constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // The size check keeps the subtractions below from wrapping round. With a 15-byte marker, a
    // 24-byte nonce and a 16-byte tag the least size is 55; a sealed "{}" takes 57, leaving an
    // 18-byte box and 2 bytes of plain text.
    if (!sealed.starts_with(kMagic) || sealed.size() < kMagic.size() + kOverhead) return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + kMagic.size());
    const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
    const size_t boxSize = sealed.size() - kMagic.size() - crypto_secretbox_NONCEBYTES;
    std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, boxSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key.data())) != 0)
        return std::nullopt;
    return plain;
}

std::string Seal(const std::string& plain, const std::string& key) {
    std::string sealed(kMagic);
    sealed.resize(kMagic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagic.size());
    // A nonce must not repeat under one key, so each sealing draws a new random one; it is stored
    // unencrypted because opening needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.data()));
    return sealed;
}

}  // namespace

SealedFile::SealedFile(std::string folder) : folder_(std::move(folder)) {
    if (sodium_init() < 0) {
        Unreadable("the cryptography library could not start");
        state_ = State::Failed;
        return;
    }
    Load();
}

SealedFile::~SealedFile() { sodium_memzero(key_.data(), key_.size()); }

void SealedFile::Load() {
    const std::string sealedPath = folder_ + "/" + kSealedName;
    const std::string keyPath = folder_ + "/" + kKeyName;
    // Failed is set first, so each early return below reports failure unless it sets Loaded
    // itself.
    state_ = State::Failed;
    if (!Files::Exists(sealedPath)) {
        state_ = State::Loaded;
        return;
    }
    if (!Files::Exists(keyPath)) {
        Unreadable("the key file is missing");
        return;
    }
    const auto sealed = Files::ReadAll(sealedPath);
    auto key = Files::ReadAll(keyPath);
    if (!sealed || !key) return;
    if (key->size() != crypto_secretbox_KEYBYTES) {
        sodium_memzero(key->data(), key->size());
        Unreadable("the key file is damaged");
        return;
    }
    key_ = std::move(*key);
    auto plain = Open(*sealed, key_);
    if (!plain) {
        Unreadable("the sealed file is damaged or was changed");
        return;
    }
    const Wiped wiped(std::move(*plain));
    auto entries = ParseEntries(wiped.text);
    if (!entries) {
        Unreadable("the sealed file holds no credentials");
        return;
    }
    entries_ = std::move(*entries);
    state_ = State::Loaded;
}

bool SealedFile::EnsureKey() {
    if (key_.size() == crypto_secretbox_KEYBYTES) return true;
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    // The key reaches the disk before it is used. If that fails, key_ stays as it was and the
    // write is abandoned, rather than sealing data under a key that would be lost on exit.
    if (!Files::WriteAll(folder_ + "/" + kKeyName, key, Files::kOwnerOnly)) {
        sodium_memzero(key.data(), key.size());
        return false;
    }
    key_ = std::move(key);
    return true;
}

// The file is sealed as one piece, so the separate changes go unused and `all` must be complete: a
// key missing from it is gone from the file.
void SealedFile::Write(const CredentialChanges&, const CredentialEntries& all) {
    if (!EnsureKey()) return;
    Json document = Json::object();
    for (const auto& [key, value] : all) document[key] = value;
    const Wiped plain(document.dump());
    Files::WriteAll(folder_ + "/" + kSealedName, Seal(plain.text, key_), Files::kOwnerOnly);
}

}  // namespace host
