#!/usr/bin/env python3
"""Synthesises the sword, hit, hurt, heal, splat and crumble sounds into data/sounds/ as
16-bit mono WAV files: filtered noise bursts and short pitched sweeps. Standard library only;
the same output every run.

    python3 scripts/combat_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "sounds")


def write(path, samples):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with wave.open(full, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))


def envelope(i, n, attack=0.05):
    t = i / n
    return min(1.0, t / attack) * (1 - t) ** 2


def whoosh(seconds, cutoff, seed):
    """Noise through a sweeping one-pole low-pass: a blade through the air."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    low, out = 0.0, []
    for i in range(n):
        k = cutoff * (0.3 + 0.7 * math.sin(math.pi * i / n))
        low += k * (rng.uniform(-1, 1) - low)
        out.append(low * 2.5 * envelope(i, n, 0.3))
    return out


def tone(seconds, f0, f1, noise=0.0, seed=0, shape=math.sin):
    """A pitch sweep from f0 to f1 Hz, optionally roughened with noise."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    phase, out = 0.0, []
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        out.append((shape(phase) * (1 - noise) + rng.uniform(-1, 1) * noise) * envelope(i, n))
    return out


def square(phase):
    return 1.0 if math.sin(phase) >= 0 else -1.0


def main():
    write("hero/swing1.wav", whoosh(0.18, 0.25, 1))
    write("hero/swing2.wav", whoosh(0.2, 0.18, 2))
    for i, base in enumerate([520, 620, 760], start=1):
        write(f"hero/combo{i}.wav", tone(0.12, base, base * 0.6, 0.25, i))
    write("hero/hit1.wav", tone(0.14, 180, 60, 0.5, 11))
    write("hero/hit2.wav", tone(0.16, 150, 50, 0.55, 12))
    write("hero/hurt1.wav", tone(0.25, 420, 160, 0.2, 21, square))
    write("hero/hurt2.wav", tone(0.28, 380, 140, 0.2, 22, square))
    write("hero/heal.wav", tone(0.5, 440, 880, 0.0, 31))
    write("hero/die.wav", tone(0.7, 300, 60, 0.3, 41, square))
    write("effects/splat.wav", tone(0.12, 90, 40, 0.7, 51))
    write("effects/crumble.wav", whoosh(0.6, 0.08, 61))
    write("effects/shot.wav", tone(0.15, 900, 120, 0.6, 71))


if __name__ == "__main__":
    main()
