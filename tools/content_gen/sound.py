"""The one sound effect: a short, soft button click, synthesised."""

import io
import math
import struct
import wave

RATE = 22050


def click_wav():
    """40 ms: a 1.8 kHz tick with a fast decay over a little low thump."""
    samples = []
    for i in range(int(RATE * 0.04)):
        t = i / RATE
        tick = math.sin(2 * math.pi * 1800 * t) * math.exp(-t * 180)
        thump = math.sin(2 * math.pi * 220 * t) * math.exp(-t * 90) * 0.5
        samples.append(int(max(-1.0, min(1.0, (tick + thump) * 0.6)) * 32767))
    out = io.BytesIO()
    with wave.open(out, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return out.getvalue()
