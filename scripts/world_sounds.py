#!/usr/bin/env python3
"""Synthesises the sounds of the world's mechanisms (vehicles, levers and gates, chain saws,
lasers, breaking props, traps) into data/sounds/world/. Standard library only; the same
sounds every run.

    python3 scripts/world_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "data", "sounds", "world")


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))


def tone(seconds, freq, volume=0.5, wobble=0.0, decay=0.0, noise=0.0, rng=None):
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = freq * (1 + wobble * math.sin(2 * math.pi * 6 * t))
        s = math.sin(2 * math.pi * f * t) + (rng.uniform(-1, 1) * noise if rng else 0)
        out.append(volume * s * math.exp(-decay * t))
    return out


def main():
    rng = random.Random(7)
    write("turbine", tone(1.0, 110, 0.35, wobble=0.02, noise=0.3, rng=rng))
    write("vehicle_board", tone(0.25, 70, 0.8, decay=14, noise=0.4, rng=rng))
    write("explosion", [rng.uniform(-1, 1) * math.exp(-4 * i / RATE) for i in range(int(0.9 * RATE))])
    write("lever", tone(0.12, 900, 0.5, decay=40, noise=0.2, rng=rng) + tone(0.1, 600, 0.4, decay=40))
    write("gate", tone(1.0, 55, 0.6, wobble=0.05, decay=1.5, noise=0.5, rng=rng))
    write("chainsaw", tone(1.0, 180, 0.4, wobble=0.08, noise=0.5, rng=rng))
    write("laser", tone(1.0, 440, 0.25, wobble=0.01))
    write("vase", [rng.uniform(-1, 1) * math.exp(-12 * i / RATE) for i in range(int(0.4 * RATE))])
    write("trap", tone(0.35, 260, 0.5, wobble=0.3, decay=6, noise=0.3, rng=rng))


if __name__ == "__main__":
    main()
