"""The game's sounds, synthesised: a short, soft button click, a quiet loop of music and a small chime
for a job well done."""

import io
import math
import struct
import wave

RATE = 22050


def _wav(samples, rate=RATE):
    out = io.BytesIO()
    with wave.open(out, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(rate)
        wav.writeframes(struct.pack(f"<{len(samples)}h",
                                    *(int(max(-1.0, min(1.0, s)) * 32767) for s in samples)))
    return out.getvalue()


def click_wav():
    """40 ms: a 1.8 kHz tick with a fast decay over a little low thump."""
    samples = []
    for i in range(int(RATE * 0.04)):
        t = i / RATE
        tick = math.sin(2 * math.pi * 1800 * t) * math.exp(-t * 180)
        thump = math.sin(2 * math.pi * 220 * t) * math.exp(-t * 90) * 0.5
        samples.append((tick + thump) * 0.6)
    return _wav(samples)


# Four soft chords (C, A minor, F, G) of two seconds each; the loop ends where it began.
_CHORDS = [(261.63, 329.63, 392.0), (220.0, 261.63, 329.63), (174.61, 220.0, 261.63), (196.0, 246.94, 293.66)]
_MUSIC_RATE = 11025


def music_wav():
    samples = []
    per_chord = _MUSIC_RATE * 2
    for chord in _CHORDS:
        for i in range(per_chord):
            t = i / _MUSIC_RATE
            swell = math.sin(math.pi * i / per_chord)
            tone = sum(math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t) for f in chord)
            samples.append(tone * swell * 0.12)
    return _wav(samples, _MUSIC_RATE)


def chime_wav():
    """Half a second: three rising bell notes, for a fix done and for the end."""
    samples = []
    for i in range(int(RATE * 0.5)):
        t = i / RATE
        tone = 0.0
        for start, f in ((0.0, 784.0), (0.08, 988.0), (0.16, 1318.5)):
            if t >= start:
                tone += math.sin(2 * math.pi * f * (t - start)) * math.exp(-(t - start) * 9)
        samples.append(tone * 0.3)
    return _wav(samples)
