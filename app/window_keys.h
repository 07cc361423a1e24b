#pragma once

// The window's keys, as a person at a computer expects them. Each goes through the tap path, as
// the tap it stands for would.
namespace window_keys {

// Space and Enter: tap the focused target (focus_keys.h), else read on in the open text box, else
// close the open picture.
void Advance();
// Escape: close the overlay's top window, else the open picture, else answer an open question no.
void Close();

}  // namespace window_keys
