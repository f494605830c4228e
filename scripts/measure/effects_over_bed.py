#!/usr/bin/python3
"""How loud each sound effect is over everything else, at the moments it plays in a capture.

    effects_over_bed.py MIX.raw DAT_FOLDER NAME:VOLUME...

MIX.raw is the game's own mix as SDL's disk driver writes it (48 kHz stereo float). Each named
effect (dat/se/NAME.wav) is found in the mix by its waveform, scaled by the mixer's volume
curve; where it plays, its level is set against the rest of the mix over the same span (the
bed: music and every other sound). Prints one line per effect: how often it was found and the
median of its level over the bed in dB. A measuring aid only (needs python3-numpy).
"""
import sys
import wave

import numpy as np

RATE = 48000
FOUND = 0.35  # normalised correlation: the effect is at least ~9 dB under the whole there


def volume_gain(volume):
    return (min(volume, 255) / 255.0) ** 0.5


def read_effect(path):
    with wave.open(path) as w:
        data = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16)
        data = data.reshape(-1, w.getnchannels()).mean(axis=1)
    return data / 32768.0


def active_span(template):
    """The part of the effect within 30 dB of its loudest 10 ms."""
    blocks = len(template) // 480
    power = (template[: blocks * 480].reshape(blocks, 480) ** 2).mean(axis=1)
    loud = np.nonzero(power > power.max() * 1e-3)[0]
    return template[: (loud[-1] + 1) * 480]


def correlate(signal, template):
    size = 1 << int(np.ceil(np.log2(len(signal) + len(template))))
    spectrum = np.fft.rfft(signal, size) * np.conj(np.fft.rfft(template, size))
    return np.fft.irfft(spectrum, size)[: len(signal) - len(template) + 1]


def main():
    mix = np.fromfile(sys.argv[1], dtype=np.float32).reshape(-1, 2)
    mid = mix.mean(axis=1).astype(np.float64)
    energy = np.concatenate(([0.0], np.cumsum(mid * mid)))
    for spec in sys.argv[3:]:
        name, volume = spec.split(":")
        template = active_span(read_effect(f"{sys.argv[2]}/se/{name}.wav")) * volume_gain(int(volume))
        n = len(template)
        norm = np.sqrt(np.dot(template, template))
        local = np.sqrt(np.maximum(energy[n:] - energy[:-n], 1e-20))
        score = correlate(mid, template) / (norm * local)
        levels = []
        at = 0
        candidates = np.nonzero(score > FOUND)[0]
        for start in candidates:
            if start < at:
                continue
            best = start + int(np.argmax(score[start : start + n]))
            window = mid[best : best + n]
            if len(window) < n:
                break
            # The effect's own gain in the mix is known; fit it in case a fade or the limiter
            # changed it, and take the rest as the bed.
            fitted = max(np.dot(window, template) / np.dot(template, template), 0.0)
            effect = template * fitted
            bed = window - effect
            levels.append(10 * np.log10(np.dot(effect, effect) / max(np.dot(bed, bed), 1e-20)))
            at = best + n
        if levels:
            print(f"{name:16s} found {len(levels):5d}  over the bed: median {np.median(levels):6.1f} dB"
                  f"  (quietest tenth {np.percentile(levels, 10):6.1f} dB)")
        else:
            print(f"{name:16s} not found (never more than ~9 dB under the rest of the mix)")


if __name__ == "__main__":
    main()
