#pragma once

#include <istream>
#include <optional>

namespace host {

// The playing time of a RIFF WAVE stream in seconds, from its "fmt " and "data" chunks; nothing
// when the stream is not a WAVE file or lacks either chunk. A data size beyond the end of the
// stream (as streaming writers leave it) counts up to the end.
std::optional<double> WavLength(std::istream& in);

}  // namespace host
