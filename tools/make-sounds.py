#!/usr/bin/env python3
"""Generates every sound clip of the game into content/audio/ as small mono OGG files.

Each clip is synthesised here, sample by sample, from the standard library alone (tones, sweeps,
filtered noise, envelopes), written as a WAV file and encoded by sox. The same run always makes
the same files: the noise comes from a generator seeded per clip, and sox runs in its repeatable
mode.

    tools/make-sounds.py            write content/audio/*.ogg
    tools/make-sounds.py --check    regenerate into a scratch folder and report clips that differ
    tools/make-sounds.py --only se_tap,se_bird   write only these clips
"""

import argparse
import filecmp
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TAU = 2.0 * math.pi
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---------------------------------------------------------------- building blocks

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def length(seconds):
    return int(round(seconds * RATE))


def tone(freq, seconds, shape="sine", amp=1.0, freq_end=None, vibrato=0.0, vibrato_rate=0.0):
    """A periodic wave; the frequency may glide to freq_end and wobble by vibrato (a ratio)."""
    n = length(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / n if n else 0.0
        f = freq if freq_end is None else freq * (freq_end / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)
        phase = (phase + f / RATE) % 1.0
        if shape == "sine":
            v = math.sin(TAU * phase)
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * phase - 1.0
        else:  # triangle
            v = 4.0 * abs(phase - 0.5) - 1.0
        out[i] = amp * v
    return out


def noise(seconds, seed, amp=1.0):
    rng = random.Random(seed)
    return [amp * (2.0 * rng.random() - 1.0) for _ in range(length(seconds))]


def lowpass(samples, cutoff, order=1):
    """One-pole low-pass filters in a chain: each pole takes 6 dB an octave off above `cutoff`,
    so a rumble made of noise needs three to lose its hiss."""
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    out = samples
    for _ in range(order):
        y = 0.0
        filtered = []
        for x in out:
            y += a * (x - y)
            filtered.append(y)
        out = filtered
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, centre, q=4.0):
    """A resonant band-pass (two-pole biquad, constant peak gain)."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def decay(samples, seconds, attack=0.002):
    """An exponential fall to a thousandth over `seconds`, after a short rise."""
    k = math.log(1000.0) / max(seconds, 1e-4)
    a = max(1, length(attack))
    return [x * min(1.0, i / a) * math.exp(-k * i / RATE) for i, x in enumerate(samples)]


def envelope(samples, points):
    """Piecewise linear gain through (seconds, gain) points; the last gain holds."""
    out = []
    j = 0
    for i, x in enumerate(samples):
        t = i / RATE
        while j + 1 < len(points) and points[j + 1][0] <= t:
            j += 1
        if j + 1 < len(points):
            (t0, g0), (t1, g1) = points[j], points[j + 1]
            g = g0 + (g1 - g0) * (t - t0) / (t1 - t0) if t1 > t0 else g1
        else:
            g = points[-1][1]
        out.append(x * g)
    return out


def gain(samples, g):
    return [x * g for x in samples]


def mix(*layers):
    """Mixes (offset_seconds, samples) layers into one."""
    n = max(length(off) + len(s) for off, s in layers)
    out = [0.0] * n
    for off, s in layers:
        start = length(off)
        for i, x in enumerate(s):
            out[start + i] += x
    return out


def bell(freq, seconds, amp=1.0, partials=((1.0, 1.0), (2.76, 0.4), (5.4, 0.2))):
    """A struck metal bar: inharmonic partials, the higher ones dying first."""
    layers = [(0.0, decay(tone(freq * r, seconds, amp=amp * w), seconds / (1.0 + r * 0.6)))
              for r, w in partials]
    return mix(*layers)


def click(seconds=0.012, centre=3000.0, seed=1, amp=1.0):
    """A short tick: a burst of noise rung through a resonance at `centre`."""
    return gain(decay(bandpass(noise(seconds, seed), centre, 2.0), seconds, 0.0005), amp * 3.0)


def thump(freq=120.0, seconds=0.15, amp=1.0, seed=2):
    body = decay(tone(freq, seconds, freq_end=freq * 0.6), seconds)
    hit = decay(lowpass(noise(0.03, seed), 1500.0), 0.03)
    return mix((0.0, gain(body, amp)), (0.0, gain(hit, amp * 1.5)))


def creak(f0, f1, seconds, seed, amp=0.5):
    """A hinge: a buzzy tone with a rough, stuttering pitch, through a wooden resonance."""
    rng = random.Random(seed)
    n = length(seconds)
    out = [0.0] * n
    phase = 0.0
    jitter = 0.0
    for i in range(n):
        if i % 220 == 0:
            jitter = rng.uniform(-0.08, 0.08)
        f = (f0 + (f1 - f0) * i / n) * (1.0 + jitter)
        phase = (phase + f / RATE) % 1.0
        # Stick-slip: short pulses rather than a smooth wave.
        out[i] = 1.0 if phase < 0.12 else -0.12
    out = bandpass(out, 900.0, 1.5)
    return envelope(gain(out, amp), [(0, 0), (0.05, 1), (seconds - 0.08, 1), (seconds, 0)])


def scrape(seconds, centre, seed, amp=0.6, q=1.2):
    body = bandpass(noise(seconds, seed), centre, q)
    return envelope(gain(body, amp), [(0, 0), (seconds * 0.2, 1), (seconds * 0.8, 0.8),
                                      (seconds, 0)])


def ratchet(count, spacing, centre, seed, accel=1.0, amp=0.8):
    layers = []
    t = 0.0
    for k in range(count):
        layers.append((t, click(0.01, centre * (1.0 + 0.05 * (k % 2)), seed + k, amp)))
        t += spacing
        spacing *= accel
    return mix(*layers)


def note(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------- the clips
# Each effect message of the audio controller has its own clip; the lock icon, the alarm, the
# bird, the crank handle and the music have theirs.

def se_tap():  # PlayTapSound: a soft round pop
    return decay(tone(1100, 0.07, freq_end=700), 0.07)


def se_system_tap():  # PlaySystemButtonTapSound: a crisp interface tick
    return mix((0.0, gain(decay(tone(2400, 0.03, "square"), 0.02), 0.25)),
               (0.0, click(0.01, 4000, 11, 0.5)))


def se_get_item():  # PlayGetItemSound: a rising four-note chime
    return mix(*[(0.07 * k, bell(note(m), 0.6, 0.35)) for k, m in enumerate((84, 88, 91, 96))])


def se_button_tap():  # PlayButtonTapSound: a mechanical push button
    return mix((0.0, thump(330, 0.05, 0.6, 21)), (0.0, click(0.008, 2500, 22, 0.6)))


def se_unlock_key():  # PlayUnlockKeySound: a key turning and the bolt snapping back
    return mix((0.0, scrape(0.18, 3500, 31, 0.3, 2.0)),
               (0.16, click(0.015, 2200, 32, 1.0)), (0.16, thump(260, 0.08, 0.5, 33)),
               (0.3, click(0.02, 1800, 34, 1.0)), (0.3, thump(200, 0.1, 0.6, 35)))


def se_lock_key():  # PlayLockKeySound: a locked handle rattling, and a low buzz of refusal
    rattle = mix(*[(0.07 * k, thump(170 + 15 * k, 0.06, 0.7, 40 + k)) for k in range(3)])
    buzz = envelope(lowpass(tone(110, 0.25, "square", 0.25), 900),
                    [(0, 0), (0.01, 1), (0.2, 1), (0.25, 0)])
    return mix((0.0, rattle), (0.02, buzz))


def se_book_page():  # PlayBookTurnPageSound: paper swishing over
    swish = highpass(bandpass(noise(0.35, 51), 4500, 0.8), 1500)
    return envelope(gain(swish, 1.4), [(0, 0), (0.12, 1), (0.2, 0.6), (0.35, 0)])


def se_open_memo():  # PlayOpenMemoSound: a folded note opened, two crinkles
    def crinkle(seed):
        return envelope(gain(bandpass(noise(0.09, seed), 6000, 1.0), 1.3),
                        [(0, 0), (0.01, 1), (0.09, 0)])
    return mix((0.0, crinkle(61)), (0.12, crinkle(62)), (0.2, gain(crinkle(63), 0.6)))


def se_open_mechanism():  # PlayOpenShikakeSound: a gear train running, then a catch releasing
    return mix((0.0, ratchet(9, 0.05, 2600, 70, 0.93, 0.6)), (0.4, thump(150, 0.2, 0.8, 79)),
               (0.4, click(0.02, 1500, 78, 0.8)))


def se_open_door():  # PlayOpenDoorSound: the big door: a long creak, then it swings to rest
    return mix((0.0, creak(95, 140, 1.0, 81, 0.45)), (0.95, thump(70, 0.35, 0.9, 82)))


def se_open_drawer():  # PlayOpenHikidashiSound: wood sliding on wood, then the stop
    slide = lowpass(noise(0.35, 91), 700, 2)
    slide = [x * (0.7 + 0.3 * math.sin(TAU * 28 * i / RATE)) for i, x in enumerate(slide)]
    slide = envelope(gain(slide, 2.2), [(0, 0), (0.05, 1), (0.3, 1), (0.35, 0.2)])
    return mix((0.0, slide), (0.33, thump(180, 0.1, 0.7, 92)))


def se_open_hinged():  # PlayOpenHirakidoSound: a small cabinet door, short squeak and click
    return mix((0.0, click(0.015, 2000, 101, 0.8)), (0.03, creak(230, 320, 0.35, 102, 0.35)))


def se_open_box():  # PlayOpenBoxSound: a wooden lid knocked up and laid back
    return mix((0.0, thump(220, 0.09, 0.7, 111)), (0.18, thump(170, 0.14, 0.8, 112)),
               (0.02, scrape(0.12, 1200, 113, 0.2)))


def se_open_shoji():  # PlayOpenShojiSound: a light paper screen gliding in its groove
    glide = bandpass(noise(0.45, 121), 2500, 0.7)
    glide = envelope(gain(glide, 0.9), [(0, 0), (0.15, 1), (0.4, 0.9), (0.45, 0)])
    return mix((0.0, glide), (0.44, click(0.02, 1200, 122, 0.6)))


def se_set_parts():  # PlaySetPartsSound: a metal part clinking into its seat and snapping
    return mix((0.0, bell(1900, 0.25, 0.25)), (0.08, click(0.012, 3000, 131, 1.0)),
               (0.08, thump(300, 0.05, 0.4, 132)))


def se_switch():  # PlaySwitchSound: a toggle thrown, click-clack
    return mix((0.0, click(0.008, 3500, 141, 1.0)), (0.035, click(0.01, 2200, 142, 0.8)),
               (0.035, thump(500, 0.03, 0.3, 143)))


def se_set_item():  # PlaySetItemSound: something laid in place, a soft thud and a glint
    return mix((0.0, thump(160, 0.12, 0.7, 151)), (0.05, bell(note(93), 0.4, 0.2)))


def se_open_hatch():  # PlayOpenHatchSound: a heavy iron hatch, groan and boom
    groan = creak(55, 42, 0.6, 161, 0.5)
    boom = mix((0.0, thump(55, 0.6, 1.0, 162)), (0.0, gain(bell(180, 0.5, 0.3), 0.6)))
    return mix((0.0, groan), (0.55, boom))


def se_ladder():  # PlayHashigoSound: a ladder unfolding rung by rung, then landing
    layers = [(0.09 * k, thump(300 - 25 * k, 0.07, 0.5, 170 + k)) for k in range(6)]
    layers.append((0.6, thump(110, 0.25, 1.0, 179)))
    return mix(*layers)


def se_burn_memo():  # PlayBurnMemoSound: a flare of flame that crackles out
    rng = random.Random(181)
    roar = envelope(lowpass(noise(1.0, 182), 900, 2), [(0, 0), (0.15, 1.6), (0.6, 0.8), (1.0, 0)])
    pops = [(rng.uniform(0.05, 0.9), click(0.006, rng.uniform(2000, 5000), 183 + k, 0.5))
            for k in range(14)]
    return mix((0.0, roar), *pops)


def se_pickaxe():  # PlayPickelSound: iron on rock, a hard ping and falling grit
    grit = envelope(bandpass(noise(0.35, 191), 1800, 0.8), [(0, 0.8), (0.35, 0)])
    return mix((0.0, bell(2300, 0.3, 0.35, ((1.0, 1.0), (1.47, 0.6), (2.9, 0.3)))),
               (0.0, click(0.01, 5000, 192, 1.0)), (0.02, gain(grit, 0.6)))


def se_lamp_dial():  # PlayLampDialSound: a small dial clicking round
    return ratchet(4, 0.06, 5200, 200, 1.0, 0.7)


def se_bolt():  # PlayBoltSound: a bolt screwed tight: squeaks, then a metal clunk
    squeak = envelope(tone(1500, 0.2, "triangle", 0.15, freq_end=1800, vibrato=0.03,
                           vibrato_rate=30), [(0, 0), (0.02, 1), (0.2, 0)])
    return mix((0.0, squeak), (0.05, ratchet(3, 0.05, 3000, 210, 1.0, 0.5)),
               (0.22, bell(700, 0.25, 0.3)), (0.22, thump(200, 0.08, 0.6, 215)))


def se_cart_wheel():  # PlayTorokkoSharinSound: an iron wheel grinding round its axle
    squeal = tone(900, 0.6, "saw", 0.12, freq_end=1150, vibrato=0.02, vibrato_rate=9)
    grind = bandpass(noise(0.6, 221), 1100, 2.0)
    return envelope(mix((0.0, lowpass(squeal, 2500)), (0.0, gain(grind, 0.5))),
                    [(0, 0), (0.08, 1), (0.5, 1), (0.6, 0)])


def se_open_safe():  # PlayOpenKinkoSound: a safe's bolts drawn, then the heavy door
    return mix((0.0, click(0.02, 1500, 231, 1.0)), (0.0, thump(140, 0.15, 0.8, 232)),
               (0.12, click(0.02, 1300, 233, 1.0)), (0.12, thump(120, 0.15, 0.8, 234)),
               (0.3, creak(60, 75, 0.6, 235, 0.35)))


def se_open_locker():  # PlayOpenLockerSound: a thin metal hatch clanging open
    return mix((0.0, click(0.01, 2500, 241, 0.8)),
               (0.03, bell(620, 0.45, 0.3, ((1.0, 1.0), (2.3, 0.7), (4.1, 0.4)))))


def se_bookshelf_slide():  # PlayOpenHondanaSlideSound: a loaded shelf rumbling aside
    rumble = lowpass(noise(1.2, 251), 250, 3)
    rumble = [x * (0.75 + 0.25 * math.sin(TAU * 13 * i / RATE)) for i, x in enumerate(rumble)]
    rumble = envelope(gain(rumble, 4.0), [(0, 0), (0.2, 1), (1.0, 1), (1.2, 0)])
    return mix((0.0, rumble), (1.15, thump(90, 0.3, 0.9, 252)))


def se_shovel():  # PlayShovelSound: a blade biting into earth, twice
    def bite(seed):
        crunch = bandpass(noise(0.2, seed), 900, 0.7)
        return mix((0.0, envelope(gain(crunch, 1.2), [(0, 1), (0.2, 0)])),
                   (0.0, thump(90, 0.12, 0.6, seed + 1)))
    return mix((0.0, bite(261)), (0.3, bite(263)))


def se_door_mechanism():  # PlayOpenDoorShikakeSound: hidden gears whirring, then a catch
    whirr = lowpass(tone(85, 0.8, "square", 0.3), 1200)
    whirr = [x * (0.6 + 0.4 * math.sin(TAU * 17 * i / RATE)) for i, x in enumerate(whirr)]
    whirr = envelope(whirr, [(0, 0), (0.1, 1), (0.7, 1), (0.8, 0)])
    return mix((0.0, whirr), (0.75, click(0.02, 1600, 271, 1.0)), (0.75, thump(130, 0.2, 0.8,
                                                                                  272)))


def se_set_jewel_leaf():  # PlaySetJewelLeafSound: a jewel set, a shimmer rising
    layers = [(0.05 * k, bell(note(88 + (0, 4, 7, 11, 12, 16)[k]), 0.7, 0.2)) for k in range(6)]
    return mix((0.0, thump(240, 0.06, 0.4, 281)), *layers)


def se_climb_down():  # PlayOriruHashigoSound: three steps down a wooden ladder
    return mix(*[(0.28 * k, mix((0.0, thump(210 - 30 * k, 0.12, 0.8, 290 + k)),
                                (0.0, scrape(0.06, 800, 295 + k, 0.2)))) for k in range(3)])


def se_turn_pendant():  # PlayTurnPendantSound: a pendant on its chain, a jingle of links
    rng = random.Random(301)
    return mix(*[(rng.uniform(0.0, 0.3), bell(rng.uniform(2800, 4200), 0.2, 0.12))
                 for _ in range(8)])


def se_cart_ride():  # PlayTorokkoSound: a mine cart rolling, rail joints clacking under it
    rumble = envelope(gain(lowpass(noise(1.6, 311), 180, 3), 3.0),
                      [(0, 0), (0.3, 1), (1.3, 1), (1.6, 0)])
    clacks = []
    for k in range(5):
        t = 0.1 + 0.3 * k
        clacks += [(t, thump(240, 0.06, 0.7, 312 + 2 * k)), (t + 0.08, thump(220, 0.06, 0.6,
                                                                                313 + 2 * k))]
    return mix((0.0, rumble), *clacks)


def se_turn_carpet():  # PlayMekuruCurpetSound: a heavy rug flipped back, whump
    whoosh = envelope(lowpass(noise(0.35, 321), 600, 2), [(0, 0), (0.25, 2.0), (0.35, 0)])
    return mix((0.0, whoosh), (0.3, thump(80, 0.2, 0.8, 322)))


def se_open_case():  # PlayOpenAtacheCaseSound: two latches snapping, then the lid
    return mix((0.0, click(0.012, 2800, 331, 1.0)), (0.0, thump(420, 0.04, 0.4, 332)),
               (0.18, click(0.012, 2600, 333, 1.0)), (0.18, thump(400, 0.04, 0.4, 334)),
               (0.35, scrape(0.15, 1500, 335, 0.2)), (0.5, thump(160, 0.12, 0.5, 336)))


def se_heat_ore():  # PlayKanetsuKosekiSound: furnace flames roaring up, the ore sizzling
    roar = envelope(lowpass(noise(1.2, 341), 400, 3), [(0, 0), (0.4, 2.5), (1.0, 1.5), (1.2, 0)])
    sizzle = envelope(highpass(noise(1.0, 342), 5000), [(0, 0), (0.5, 0.3), (1.0, 0)])
    return mix((0.0, roar), (0.2, sizzle))


def se_work_ore():  # PlayKakoKosekiSound: a hammer working ore on the anvil, two rings
    hit = lambda seed: mix((0.0, bell(1200, 0.5, 0.3, ((1.0, 1.0), (2.1, 0.5), (3.8, 0.3)))),
                           (0.0, click(0.01, 4000, seed, 1.0)))
    return mix((0.0, hit(351)), (0.35, hit(352)))


def se_unlock():  # the lock icon opening: a bright rising two-note ding
    return mix((0.0, bell(note(86), 0.5, 0.3)), (0.1, bell(note(93), 0.7, 0.35)))


def se_alarm():  # the safe's alarm: a two-tone siren that loops seamlessly
    half = 0.5
    high = lowpass(tone(880, half, "square", 0.18), 3000)
    low = lowpass(tone(660, half, "square", 0.18), 3000)
    return high + low


def se_bird():  # the bird's chirp: quick upward warbles
    def chirp(f0, f1, seconds):
        return envelope(tone(f0, seconds, amp=0.35, freq_end=f1, vibrato=0.04, vibrato_rate=60),
                        [(0, 0), (0.01, 1), (seconds * 0.7, 0.8), (seconds, 0)])
    return mix((0.0, chirp(2800, 4200, 0.08)), (0.12, chirp(3000, 4600, 0.08)),
               (0.26, chirp(4200, 2600, 0.14)))


def se_crank():  # the crank handle turning: a quick ratchet
    return ratchet(8, 0.055, 3300, 370, 1.0, 0.7)


def bgm_shop():
    """The music: a calm music-box melody over soft chords, 16 bars of 1 s that loop."""
    beat = 0.25
    bars = [(57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 55, 59)] * 4
    melody = [76, 72, 69, 72, 74, 72, 69, 67, 69, 72, 76, 79, 77, 76, 74, 72,
              72, 69, 65, 69, 72, 74, 72, 69, 71, 74, 79, 74, 71, 67, 69, 71,
              76, 79, 76, 72, 74, 76, 74, 72, 69, 72, 69, 65, 64, 65, 67, 69,
              71, 72, 74, 76, 74, 72, 71, 67, 64, 67, 71, 72, 71, 69, 68, 69]
    total = len(bars) * 4 * beat
    layers = []
    for b, chord in enumerate(bars):
        for m in chord:
            pad = tone(note(m), 1.0, "triangle", 0.05)
            layers.append((b * 1.0, envelope(lowpass(pad, 1200),
                                             [(0, 0), (0.15, 1), (0.85, 0.8), (1.0, 0)])))
        layers.append((b * 1.0, gain(decay(tone(note(chord[0] - 12), 0.9), 0.9), 0.12)))
    for k, m in enumerate(melody):
        # Every other bar the melody rests on its last two beats, so the loop breathes.
        if (k // 4) % 4 == 3 and k % 4 >= 2:
            continue
        layers.append((k * beat, bell(note(m), 0.7, 0.12, ((1.0, 1.0), (3.0, 0.25), (6.1, 0.08)))))
    music = mix(*layers)
    # Fold the tails that run past the end back onto the start, so the loop is seamless.
    n = length(total)
    out = music[:n] + [0.0] * max(0, n - len(music))
    for i, x in enumerate(music[n:]):
        out[i % n] += x
    return out


CLIPS = [
    # (clip, what plays it)
    ("se_tap", "PlayTapSound"),
    ("se_system_tap", "PlaySystemButtonTapSound"),
    ("se_get_item", "PlayGetItemSound"),
    ("se_button_tap", "PlayButtonTapSound"),
    ("se_unlock_key", "PlayUnlockKeySound"),
    ("se_lock_key", "PlayLockKeySound"),
    ("se_book_page", "PlayBookTurnPageSound"),
    ("se_open_memo", "PlayOpenMemoSound"),
    ("se_open_mechanism", "PlayOpenShikakeSound"),
    ("se_open_door", "PlayOpenDoorSound"),
    ("se_open_drawer", "PlayOpenHikidashiSound"),
    ("se_open_hinged", "PlayOpenHirakidoSound"),
    ("se_open_box", "PlayOpenBoxSound"),
    ("se_open_shoji", "PlayOpenShojiSound"),
    ("se_set_parts", "PlaySetPartsSound"),
    ("se_switch", "PlaySwitchSound"),
    ("se_set_item", "PlaySetItemSound"),
    ("se_open_hatch", "PlayOpenHatchSound"),
    ("se_ladder", "PlayHashigoSound"),
    ("se_burn_memo", "PlayBurnMemoSound"),
    ("se_pickaxe", "PlayPickelSound"),
    ("se_lamp_dial", "PlayLampDialSound"),
    ("se_bolt", "PlayBoltSound"),
    ("se_cart_wheel", "PlayTorokkoSharinSound"),
    ("se_open_safe", "PlayOpenKinkoSound"),
    ("se_open_locker", "PlayOpenLockerSound"),
    ("se_bookshelf_slide", "PlayOpenHondanaSlideSound"),
    ("se_shovel", "PlayShovelSound"),
    ("se_door_mechanism", "PlayOpenDoorShikakeSound"),
    ("se_set_jewel_leaf", "PlaySetJewelLeafSound"),
    ("se_climb_down", "PlayOriruHashigoSound"),
    ("se_turn_pendant", "PlayTurnPendantSound"),
    ("se_cart_ride", "PlayTorokkoSound"),
    ("se_turn_carpet", "PlayMekuruCurpetSound"),
    ("se_open_case", "PlayOpenAtacheCaseSound"),
    ("se_heat_ore", "PlayKanetsuKosekiSound"),
    ("se_work_ore", "PlayKakoKosekiSound"),
    ("se_unlock", "the lock icon opening"),
    ("se_alarm", "the alarm (loops)"),
    ("se_bird", "the bird's chirp"),
    ("se_crank", "the crank handle"),
    ("bgm_shop", "the music (loops)"),
]


# ---------------------------------------------------------------- output

def normalise(samples, peak=0.7, loudness=0.2):
    """Scales the clip to the peak, but no louder on average than `loudness` (RMS), so that a
    buzzing alarm or a burst of noise is not far louder than a click. The peak stays below full
    scale, since the encoder overshoots it a little."""
    top = max((abs(x) for x in samples), default=0.0)
    if top == 0.0:
        return samples
    rms = math.sqrt(sum(x * x for x in samples) / len(samples))
    g = min(peak / top, loudness / rms)
    return [x * g for x in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767)))))
                               for x in samples))


def encode(wav, ogg):
    # -R: repeatable (fixed stream serial and seeds); -C 0: low bit rate, plenty for effects.
    subprocess.run(["sox", "-R", wav, "-C", "0", ogg], check=True)


def generate(folder, names):
    table = dict(globals())
    with tempfile.TemporaryDirectory() as scratch:
        for clip, _ in CLIPS:
            if names and clip not in names:
                continue
            samples = normalise(table[clip](), 0.6 if clip == "bgm_shop" else 0.7)
            wav = os.path.join(scratch, clip + ".wav")
            write_wav(wav, samples)
            encode(wav, os.path.join(folder, clip + ".ogg"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="report committed clips that differ from a fresh run")
    parser.add_argument("--only", default="", help="comma-separated clip names")
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "audio"))
    args = parser.parse_args()
    if not shutil.which("sox"):
        sys.exit("sox is needed (tools/install-tools.sh installs it)")
    names = set(filter(None, args.only.split(",")))
    unknown = names - {c for c, _ in CLIPS}
    if unknown:
        sys.exit("no such clip: " + ", ".join(sorted(unknown)))
    if args.check:
        with tempfile.TemporaryDirectory() as fresh:
            generate(fresh, names)
            stale = [c for c, _ in CLIPS if (not names or c in names) and not (
                os.path.exists(os.path.join(args.out, c + ".ogg")) and
                filecmp.cmp(os.path.join(fresh, c + ".ogg"), os.path.join(args.out, c + ".ogg"),
                            shallow=False))]
        if stale:
            sys.exit("out of date: " + ", ".join(stale) + " (run tools/make-sounds.py)")
        print("every clip is current")
        return
    os.makedirs(args.out, exist_ok=True)
    generate(args.out, names)


if __name__ == "__main__":
    main()
