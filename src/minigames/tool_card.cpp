/*
 * Shows exactly one of a picked card's two marks and tints its background, if set.
 */
#include "minigames/tool_card.h"

#include "presentation/panel_parts.h"

void ToolCard::MarkPicked(bool right) {
    panel::SetVisible(rightMark, right);
    panel::SetVisible(wrongMark, !right);
    if (background) background->color = right ? rightTint : wrongTint;
}
