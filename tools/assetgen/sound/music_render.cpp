#include "music_render.h"

#include "dsp.h"
#include "platform/loudness.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

enum {
    RENDER_CHUNK = 4096,
    CONTROLLER_VOLUME = 7,
    CONTROLLER_PAN = 10,
    CONTROLLER_EXPRESSION = 11,
    CONTROLLER_REVERB = 91,
    CONTROLLER_CHORUS = 93,
    DRUM_BANK = 128,
    POLYPHONY = 256,
};
static const double SYNTH_GAIN = 1.0;
static const double PEAK_CEILING_DB = -1.5; // Vorbis can overshoot the source peak slightly
// Played at the game's usual music volume of 80 (5 dB down), this sits at -18 LUFS, so that
// stage play with its effects measures about -17 LUFS.
static const double TARGET_LOUDNESS_LUFS = -13.0;
static const double LIMITER_RELEASE_SECONDS = 0.15;
static const double SEAM_SETTLE_SECONDS = 2.0; // the limiter forgets what came before by then
static const double REVERB_DAMPING = 0.35, REVERB_WIDTH = 0.9, REVERB_LEVEL = 0.75;
static const double INTRO_HANDOVER_SECONDS = 0.04; // the intro's fade just before the loop point

namespace {
enum EventKind { EVENT_CONTROL, EVENT_NOTE_OFF, EVENT_NOTE_ON }; // order at equal frames

struct SynthEvent {
    int64_t frame;
    uint8_t kind, channel, data1, data2; // key and velocity, or controller and value
};

struct Timing {
    double framesPerTick;
    int64_t loopFrame; // the intro's end, exact when a loop point is given
    int64_t introTicks;
};
} // namespace

static int64_t FrameOfTick(const Timing* timing, int64_t tick) {
    if (tick == timing->introTicks && timing->loopFrame > 0) return timing->loopFrame;
    return (int64_t)llround((double)tick * timing->framesPerTick);
}

static Timing TimingOf(const Score* score) {
    Timing timing = {};
    timing.introTicks = score->sectionTicks[SCORE_INTRO];
    if (score->loopAtMs > 0) {
        timing.loopFrame = (int64_t)score->loopAtMs * SOUND_RATE / 1000;
        timing.framesPerTick = (double)timing.loopFrame / (double)timing.introTicks;
    } else {
        timing.framesPerTick = SOUND_RATE * 60.0 / (score->tempo * TICKS_PER_QUARTER);
    }
    return timing;
}

// The events of the notes that start in [firstTick, lastTick), with their note-offs, moved
// earlier by shift frames. Controller changes from before firstTick happen at once, so that an
// instrument chosen earlier carries on.
static std::vector<SynthEvent> EventsOf(const Score* score, const Timing* timing, int64_t firstTick,
                                        int64_t lastTick, int64_t shift) {
    std::vector<SynthEvent> events;
    events.reserve(score->notes.size() * 2 + score->controls.size());
    for (const ScoreNote& note : score->notes) {
        if (note.tick < firstTick || note.tick >= lastTick) continue;
        int64_t on = FrameOfTick(timing, note.tick) - shift;
        int64_t off = FrameOfTick(timing, note.tick + note.length) - shift;
        events.push_back({on, EVENT_NOTE_ON, note.channel, note.key, note.velocity});
        events.push_back({off > on ? off : on + 1, EVENT_NOTE_OFF, note.channel, note.key, 0});
    }
    for (const ScoreControl& control : score->controls) {
        if (control.tick >= lastTick) continue;
        int64_t frame = std::max<int64_t>(FrameOfTick(timing, control.tick) - shift, 0);
        events.push_back(
            {frame, EVENT_CONTROL, control.channel, control.controller, control.value});
    }
    std::stable_sort(events.begin(), events.end(), [](const SynthEvent& x, const SynthEvent& y) {
        return x.frame != y.frame ? x.frame < y.frame : x.kind < y.kind;
    });
    return events;
}

static void SetUpChannels(fluid_synth_t* synth, const Score* score) {
    fluid_synth_set_reverb_group_roomsize(synth, -1, score->room);
    fluid_synth_set_reverb_group_damp(synth, -1, REVERB_DAMPING);
    fluid_synth_set_reverb_group_width(synth, -1, REVERB_WIDTH);
    fluid_synth_set_reverb_group_level(synth, -1, REVERB_LEVEL);
    for (int i = 0; i < score->trackCount; i++) {
        const ScoreTrack* track = &score->tracks[i];
        if (track->channel == DRUM_CHANNEL)
            fluid_synth_bank_select(synth, track->channel, DRUM_BANK);
        fluid_synth_program_change(synth, track->channel, track->program);
        fluid_synth_cc(synth, track->channel, CONTROLLER_VOLUME, track->volume);
        fluid_synth_cc(synth, track->channel, CONTROLLER_PAN, track->pan);
        fluid_synth_cc(synth, track->channel, CONTROLLER_REVERB, track->reverb);
        fluid_synth_cc(synth, track->channel, CONTROLLER_CHORUS, track->chorus);
        fluid_synth_cc(synth, track->channel, CONTROLLER_EXPRESSION, 127);
    }
}

static void Apply(fluid_synth_t* synth, const SynthEvent* event) {
    if (event->kind == EVENT_NOTE_ON)
        fluid_synth_noteon(synth, event->channel, event->data1, event->data2);
    else if (event->kind == EVENT_NOTE_OFF)
        fluid_synth_noteoff(synth, event->channel, event->data1);
    else if (event->data1 == SCORE_PROGRAM_CHANGE)
        fluid_synth_program_change(synth, event->channel, event->data2);
    else
        fluid_synth_cc(synth, event->channel, event->data1, event->data2);
}

// Runs the synthesiser from frame `from` to `to`, into separate left and right buffers.
static void RenderSpan(fluid_synth_t* synth, float* left, float* right, int64_t from, int64_t to) {
    while (from < to) {
        int count = (int)std::min<int64_t>(to - from, RENDER_CHUNK);
        fluid_synth_write_float(synth, count, left, (int)from, 1, right, (int)from, 1);
        from += count;
    }
}

namespace {
struct Synthesiser {
    fluid_settings_t* settings;
    fluid_synth_t* synth;
};
} // namespace

static void CloseSynth(Synthesiser* synthesiser) {
    if (synthesiser->synth) delete_fluid_synth(synthesiser->synth);
    if (synthesiser->settings) delete_fluid_settings(synthesiser->settings);
    *synthesiser = {};
}

static int OpenSynth(Synthesiser* synthesiser, const char* soundfont) {
    *synthesiser = {};
    synthesiser->settings = new_fluid_settings();
    if (!synthesiser->settings) return -1;
    fluid_settings_setnum(synthesiser->settings, "synth.sample-rate", SOUND_RATE);
    fluid_settings_setnum(synthesiser->settings, "synth.gain", SYNTH_GAIN);
    fluid_settings_setint(synthesiser->settings, "synth.polyphony", POLYPHONY);
    synthesiser->synth = new_fluid_synth(synthesiser->settings);
    if (!synthesiser->synth ||
        fluid_synth_sfload(synthesiser->synth, soundfont, 1) == FLUID_FAILED) {
        CloseSynth(synthesiser);
        return -1;
    }
    return 0;
}

// FluidSynth keeps a soundfont's samples in a cache shared by all synthesisers for as long as
// one of them holds it. This one holds it for the whole run: every piece's synthesiser then
// finds the same samples already loaded, however the pieces are spread over the threads.
// (Loading presets on demand instead made a piece's sound depend on what another thread was
// loading at the time.)
static Synthesiser SampleHolder;

int OpenSynthesiser(const char* soundfont) {
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    return OpenSynth(&SampleHolder, soundfont);
}

void CloseSynthesiser() {
    CloseSynth(&SampleHolder);
}

// Plays the events on a fresh synthesiser for the given number of frames, appending the
// interleaved stereo result to out.
static int Perform(const Score* score, const char* soundfont, const std::vector<SynthEvent>& events,
                   int64_t frames, std::vector<float>* out) {
    Synthesiser synthesiser;
    if (OpenSynth(&synthesiser, soundfont) != 0) return -1;
    fluid_synth_t* synth = synthesiser.synth;
    std::vector<float> left((size_t)frames), right((size_t)frames);
    SetUpChannels(synth, score);
    int64_t at = 0;
    for (const SynthEvent& event : events) {
        int64_t until = std::min<int64_t>(event.frame, frames);
        RenderSpan(synth, left.data(), right.data(), at, until);
        at = until;
        Apply(synth, &event);
    }
    RenderSpan(synth, left.data(), right.data(), at, frames);
    CloseSynth(&synthesiser);
    size_t base = out->size();
    out->resize(base + 2 * (size_t)frames);
    for (size_t i = 0; i < (size_t)frames; i++) {
        (*out)[base + 2 * i] = left[i];
        (*out)[base + 2 * i + 1] = right[i];
    }
    return 0;
}

// The ring-out past the last bar goes back onto the loop's start, so the seam is seamless:
// what sounds after the jump is what would have sounded had the music gone on.
static void FoldTail(std::vector<float>* samples, size_t loopStart, size_t loopEnd, size_t total) {
    size_t loopLength = loopEnd - loopStart;
    for (size_t frame = loopEnd; frame < total; frame++) {
        size_t onto = loopStart + (frame - loopEnd) % loopLength;
        (*samples)[2 * onto] += (*samples)[2 * frame];
        (*samples)[2 * onto + 1] += (*samples)[2 * frame + 1];
    }
    samples->resize(2 * loopEnd);
}

// A loop with an intro is played in two parts: the intro, cut at the loop point (its ring-out
// would otherwise come back on every repeat), then the body with its tail folded onto itself.
static int PerformLoopWithIntro(const Score* score, const char* soundfont, const Timing* timing,
                                int64_t end, int64_t tail, std::vector<float>* out) {
    int64_t loopFrame = timing->loopFrame;
    std::vector<SynthEvent> intro = EventsOf(score, timing, 0, timing->introTicks, 0);
    if (Perform(score, soundfont, intro, loopFrame, out) != 0) return -1;
    FadeOut(out->data(), (size_t)loopFrame, 2, (size_t)(INTRO_HANDOVER_SECONDS * SOUND_RATE));
    std::vector<SynthEvent> body =
        EventsOf(score, timing, timing->introTicks, INT64_MAX, loopFrame);
    if (Perform(score, soundfont, body, end - loopFrame + tail, out) != 0) return -1;
    FoldTail(out, (size_t)loopFrame, (size_t)end, (size_t)(end + tail));
    return 0;
}

// Runs the limiter over the piece as it is heard: through to its end, then for a loop its start
// again. A loop's opening takes the second pass, the one every repeat hears, so the jump back
// stays seamless; its output is the input LIMITER_DELAY frames late, so the delay is skipped.
static void LimitPiece(RenderedMusic* music, int loops) {
    size_t frames = music->frames, loopStart = music->loopStartFrame;
    size_t again =
        loops ? std::min(frames - loopStart, (size_t)(SEAM_SETTLE_SECONDS * SOUND_RATE)) : 0;
    std::vector<float> heard(music->samples.begin(), music->samples.begin() + 2 * (long)frames);
    heard.insert(heard.end(), music->samples.begin() + 2 * (long)loopStart,
                 music->samples.begin() + 2 * (long)(loopStart + again));
    heard.resize(heard.size() + 2 * LIMITER_DELAY, 0.0f);
    PeakLimiter limiter;
    StartLimiter(&limiter, PEAK_CEILING_DB, LIMITER_RELEASE_SECONDS, SOUND_RATE);
    RunLimiter(&limiter, heard.data(), (int)(heard.size() / 2));
    const float* out = heard.data() + 2 * LIMITER_DELAY;
    std::copy(out, out + 2 * frames, music->samples.begin());
    std::copy(out + 2 * frames, out + 2 * (frames + again),
              music->samples.begin() + 2 * (long)loopStart);
}

// Every piece is brought to the same loudness (plus its score's level), and the peaks that
// would then go over the ceiling are limited.
static void MasterPiece(RenderedMusic* music, int loops, double levelDb) {
    size_t count = 2 * music->frames;
    music->samples.resize(count);
    double before = IntegratedLoudness(music->samples.data(), music->frames);
    ScaleSamples(music->samples.data(), count,
                 (float)DecibelsToGain(TARGET_LOUDNESS_LUFS + levelDb - before));
    double peak = GainToDecibels(PeakOf(music->samples.data(), count));
    music->limitedDb = peak > PEAK_CEILING_DB ? peak - PEAK_CEILING_DB : 0.0;
    LimitPiece(music, loops);
    music->peakDb = GainToDecibels(PeakOf(music->samples.data(), count));
    music->loudnessDb = IntegratedLoudness(music->samples.data(), music->frames);
}

int RenderScore(const Score* score, const char* soundfont, RenderedMusic* music) {
    Timing timing = TimingOf(score);
    int64_t end =
        FrameOfTick(&timing, score->sectionTicks[SCORE_INTRO] + score->sectionTicks[SCORE_BODY]);
    int64_t tail = (int64_t)(score->tailSeconds * SOUND_RATE);
    music->samples.clear();
    music->loopStartFrame = (size_t)FrameOfTick(&timing, timing.introTicks);
    if (timing.loopFrame > 0) {
        if (PerformLoopWithIntro(score, soundfont, &timing, end, tail, &music->samples) != 0)
            return -1;
        music->frames = (size_t)end;
    } else {
        std::vector<SynthEvent> events = EventsOf(score, &timing, 0, INT64_MAX, 0);
        if (Perform(score, soundfont, events, end + tail, &music->samples) != 0) return -1;
        if (score->form == SCORE_LOOP) {
            FoldTail(&music->samples, 0, (size_t)end, (size_t)(end + tail));
            music->frames = (size_t)end;
        } else {
            music->frames = (size_t)(end + tail);
            FadeOut(music->samples.data(), music->frames, 2, (size_t)tail);
        }
    }
    MasterPiece(music, score->form == SCORE_LOOP, score->levelDb);
    return 0;
}
