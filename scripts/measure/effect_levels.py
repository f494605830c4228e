#!/usr/bin/python3
"""How loud each effect plays over the music, from the simulator's exact mixes of one run.

    effect_levels.py FOLDER

FOLDER holds what scripts/measure/sim_mix.sh wrote for one run: full.raw (the whole mix),
bed.raw (the same run with every effect silent: the music alone), effect-N.raw (the music and
effect N alone) and full.raw.events ('SAMPLE N' for every effect started). All are 48 kHz stereo
float from the game's own mixer. Since the runs are the same frame for frame, effect-N minus bed
is effect N exactly as the mixer played it. For every start of an effect, over the span it
sounds, the script sets it against the music in two ways:

- loudness: K-weighted (as in BS.1770) energy of the effect over that of the music, in dB;
- best band: the third-octave band where the effect stands furthest over the music, in dB
  (a sound is heard once it stands out in some band; this is the measure of being heard).

Prints one line per effect: starts, median and quietest tenth of both. A measuring aid only
(needs python3-numpy).
"""
import glob
import os
import sys

import numpy as np

RATE = 48000
LONGEST = RATE  # an effect is measured over at most its first second
QUIET_DB = 30.0  # the span ends where the effect falls this far under its loudest 10 ms
BLOCK = 480
NAMES = {2: "shot", 4: "item", 5: "item jingle", 6: "graze", 8: "hit", 9: "final hit",
         28: "extend", 3: "death", 10: "bomb", 14: "bomb start", 15: "bomb arrival",
         31: "boss shot", 18: "timer tick", 1: "enemy death", 7: "enemy shot",
         11: "boss change", 12: "boss death", 19: "bullet change", 20: "siren"}


def read_mid(path):
    return np.fromfile(path, dtype=np.float32).reshape(-1, 2).mean(axis=1).astype(np.float64)


def k_weight(signal):
    """The BS.1770 pre-filter's response (a +4 dB shelf over ~1.5 kHz and a 38 Hz high-pass),
    applied in the frequency domain."""
    n = len(signal)
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    f = np.maximum(freqs, 1e-3)
    shelf = 10 ** (4.0 / 20) * (f / 1681.0) ** 2 / (1 + (f / 1681.0) ** 2) + \
        1 / (1 + (f / 1681.0) ** 2)
    highpass = (f / 38.0) ** 2 / np.sqrt(1 + (f / 38.0) ** 4)
    return np.fft.irfft(np.fft.rfft(signal) * np.sqrt(shelf) * highpass, n)


BAND_EDGES = 1000.0 * 2.0 ** (np.arange(-17, 15) / 3.0)  # third octaves, ~63 Hz .. 20 kHz


def best_band_db(effect, bed):
    size = len(effect)
    window = np.hanning(size)
    e = np.abs(np.fft.rfft(effect * window)) ** 2
    b = np.abs(np.fft.rfft(bed * window)) ** 2
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    best = -np.inf
    for low, high in zip(BAND_EDGES[:-1], BAND_EDGES[1:]):
        band = (freqs >= low) & (freqs < high)
        if not band.any():
            continue
        ee, bb = e[band].sum(), b[band].sum()
        if ee <= 0:
            continue
        best = max(best, 10 * np.log10(ee / max(bb, 1e-20)))
    return best


def span_of(isolated, start, end):
    """Where the effect sounds from start: until it falls QUIET_DB under its loudest block."""
    piece = isolated[start:min(end, start + LONGEST)]
    blocks = len(piece) // BLOCK
    if blocks == 0:
        return 0
    power = (piece[: blocks * BLOCK].reshape(blocks, BLOCK) ** 2).mean(axis=1)
    if power.max() <= 0:
        return 0
    loud = np.nonzero(power > power.max() * 10 ** (-QUIET_DB / 10))[0]
    return (loud[-1] + 1) * BLOCK


def main():
    folder = sys.argv[1]
    bed = read_mid(os.path.join(folder, "bed.raw"))
    bed_k = k_weight(bed)
    events = np.loadtxt(os.path.join(folder, "full.raw.events"), dtype=np.int64, ndmin=2)
    print(f"{'effect':14s} {'starts':>6s} {'loudness over music dB':>24s} {'best band dB':>18s}")
    print(f"{'':14s} {'':>6s} {'median':>11s} {'quiet 10%':>12s} {'median':>8s} {'quiet 10%':>9s}")
    for path in sorted(glob.glob(os.path.join(folder, "effect-*.raw")),
                       key=lambda p: int(p.split("-")[-1][:-4])):
        number = int(path.split("-")[-1][:-4])
        isolated = read_mid(path)[: len(bed)] - bed[: len(read_mid(path))]
        isolated_k = k_weight(isolated)
        starts = events[events[:, 1] == number][:, 0]
        loud, band = [], []
        for i, start in enumerate(starts):
            end = starts[i + 1] if i + 1 < len(starts) else len(isolated)
            span = span_of(isolated, start, end)
            if span < BLOCK:
                continue
            e = isolated_k[start:start + span]
            b = bed_k[start:start + span]
            loud.append(10 * np.log10(np.dot(e, e) / max(np.dot(b, b), 1e-20)))
            band.append(best_band_db(isolated[start:start + span], bed[start:start + span]))
        name = NAMES.get(number, str(number))
        if not loud:
            print(f"{name:14s} {len(starts):6d}  (not heard)")
            continue
        print(f"{name:14s} {len(loud):6d} {np.median(loud):11.1f} {np.percentile(loud, 10):12.1f}"
              f" {np.median(band):8.1f} {np.percentile(band, 10):9.1f}")


if __name__ == "__main__":
    main()
