"""The sample steps a player hears as clicks, for the measuring scripts: each step between two
samples against the steps around it. A tune that starts, stops or is cut mid-waveform makes one
step far larger than its neighbours, heard as a click; music itself rarely passes 40 times.
Needs python3-numpy."""
import numpy as np

RATE = 44100
AROUND = 0.010  # seconds on either side whose steps are the local step
NEAR = 0.001    # ...leaving out this much right beside the step itself
FLOOR = 1 / 32768  # one step of 16 bits: the local step of silence


def read_raw(path):
    """What SDL's disk audio driver wrote: 16-bit stereo at RATE, as mono floats."""
    return np.fromfile(path, dtype="<i2").reshape(-1, 2).astype(np.float64).mean(axis=1) / 32768


def ratios(x):
    """Each step against the root mean square of the steps within AROUND of it, leaving out
    those within NEAR."""
    step = np.abs(np.diff(x))
    power = np.concatenate([[0.0], np.cumsum(step ** 2)])
    wide, near = int(AROUND * RATE), int(NEAR * RATE)
    at = np.arange(len(step))

    def total(lo, hi):
        lo, hi = np.clip(lo, 0, len(step)), np.clip(hi, 0, len(step))
        return power[hi] - power[lo], hi - lo

    before, count_before = total(at - wide, at - near)
    after, count_after = total(at + near + 1, at + wide + 1)
    local = np.sqrt((before + after) / np.maximum(count_before + count_after, 1))
    return step / np.maximum(local, FLOOR)


def largest(x, count=5, apart=0.05):
    """The count largest steps against their local step, at least apart seconds from each other:
    (seconds, ratio, dBFS of the step), the largest first."""
    r = ratios(x)
    found = []
    for i in np.argsort(r)[::-1]:
        if len(found) == count:
            break
        if all(abs(i - j) > apart * RATE for j, _, _ in found):
            found.append((int(i), float(r[i]), float(abs(x[i + 1] - x[i]))))
    return [(i / RATE, ratio, 20 * np.log10(max(size, 1e-9))) for i, ratio, size in found]
