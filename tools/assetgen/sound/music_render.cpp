#include "music_render.h"

#include "dsp.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

enum {
    RENDER_CHUNK = 4096,
    CONTROLLER_VOLUME = 7,
    CONTROLLER_PAN = 10,
    CONTROLLER_EXPRESSION = 11,
    CONTROLLER_REVERB = 91,
    CONTROLLER_CHORUS = 93,
    DRUM_BANK = 128,
};
static const double SYNTH_GAIN = 1.0;
static const double PEAK_CEILING_DB = -1.5; // Vorbis can overshoot the source peak slightly
static const double REVERB_DAMPING = 0.35, REVERB_WIDTH = 0.9, REVERB_LEVEL = 0.75;

enum EventKind { EVENT_CONTROL, EVENT_NOTE_OFF, EVENT_NOTE_ON }; // order at equal frames

struct SynthEvent {
    int64_t frame;
    uint8_t kind, channel, a, b;
};

struct Timing {
    double framesPerTick;
    int64_t loopFrame; // the intro's end, exact when a loop point is given
    int64_t introTicks;
};

static int64_t FrameOfTick(const Timing* timing, int64_t tick) {
    if (tick == timing->introTicks && timing->loopFrame > 0) return timing->loopFrame;
    return (int64_t)llround((double)tick * timing->framesPerTick);
}

static Timing TimingOf(const Score* score) {
    Timing timing = {};
    timing.introTicks = score->sectionTicks[SECTION_INTRO];
    if (score->loopAtMs > 0) {
        timing.loopFrame = (int64_t)score->loopAtMs * SOUND_RATE / 1000;
        timing.framesPerTick = (double)timing.loopFrame / (double)timing.introTicks;
    } else {
        timing.framesPerTick = SOUND_RATE * 60.0 / (score->tempo * TICKS_PER_QUARTER);
    }
    return timing;
}

static std::vector<SynthEvent> EventsOf(const Score* score, const Timing* timing) {
    std::vector<SynthEvent> events;
    events.reserve(score->notes.size() * 2 + score->controls.size());
    for (const ScoreNote& note : score->notes) {
        int64_t on = FrameOfTick(timing, note.tick);
        int64_t off = FrameOfTick(timing, note.tick + note.length);
        events.push_back({on, EVENT_NOTE_ON, note.channel, note.key, note.velocity});
        events.push_back({off > on ? off : on + 1, EVENT_NOTE_OFF, note.channel, note.key, 0});
    }
    for (const ScoreControl& control : score->controls)
        events.push_back({FrameOfTick(timing, control.tick), EVENT_CONTROL, control.channel,
                          control.controller, control.value});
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
        if (track->channel == DRUM_CHANNEL) fluid_synth_bank_select(synth, track->channel, DRUM_BANK);
        fluid_synth_program_change(synth, track->channel, track->program);
        fluid_synth_cc(synth, track->channel, CONTROLLER_VOLUME, track->volume);
        fluid_synth_cc(synth, track->channel, CONTROLLER_PAN, track->pan);
        fluid_synth_cc(synth, track->channel, CONTROLLER_REVERB, track->reverb);
        fluid_synth_cc(synth, track->channel, CONTROLLER_CHORUS, track->chorus);
        fluid_synth_cc(synth, track->channel, CONTROLLER_EXPRESSION, 127);
    }
}

static void Apply(fluid_synth_t* synth, const SynthEvent* event) {
    if (event->kind == EVENT_NOTE_ON) fluid_synth_noteon(synth, event->channel, event->a, event->b);
    else if (event->kind == EVENT_NOTE_OFF) fluid_synth_noteoff(synth, event->channel, event->a);
    else if (event->a == CONTROL_PROGRAM) fluid_synth_program_change(synth, event->channel, event->b);
    else fluid_synth_cc(synth, event->channel, event->a, event->b);
}

// Runs the synthesiser from frame `from` to `to`, into separate left and right buffers.
static void RenderSpan(fluid_synth_t* synth, float* left, float* right, int64_t from, int64_t to) {
    while (from < to) {
        int count = (int)std::min<int64_t>(to - from, RENDER_CHUNK);
        fluid_synth_write_float(synth, count, left, (int)from, 1, right, (int)from, 1);
        from += count;
    }
}

static int Perform(const Score* score, const char* soundfont, const std::vector<SynthEvent>& events,
                   std::vector<float>* left, std::vector<float>* right) {
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return -1;
    fluid_settings_setnum(settings, "synth.sample-rate", SOUND_RATE);
    fluid_settings_setnum(settings, "synth.gain", SYNTH_GAIN);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1); // read only the presets used
    fluid_synth_t* synth = new_fluid_synth(settings);
    int failed = !synth || fluid_synth_sfload(synth, soundfont, 1) == FLUID_FAILED;
    if (!failed) {
        SetUpChannels(synth, score);
        int64_t at = 0;
        for (const SynthEvent& event : events) {
            int64_t until = std::min<int64_t>(event.frame, (int64_t)left->size());
            RenderSpan(synth, left->data(), right->data(), at, until);
            at = until;
            Apply(synth, &event);
        }
        RenderSpan(synth, left->data(), right->data(), at, (int64_t)left->size());
    }
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return failed ? -1 : 0;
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

int RenderScore(const Score* score, const char* soundfont, RenderedMusic* music) {
    Timing timing = TimingOf(score);
    int64_t end = FrameOfTick(&timing, score->sectionTicks[SECTION_INTRO] + score->sectionTicks[SECTION_BODY]);
    int64_t tail = (int64_t)(score->tailSeconds * SOUND_RATE);
    int64_t total = end + tail;
    std::vector<float> left((size_t)total), right((size_t)total);
    if (Perform(score, soundfont, EventsOf(score, &timing), &left, &right) != 0) return -1;
    music->samples.resize(2 * (size_t)total);
    for (int64_t i = 0; i < total; i++) {
        music->samples[2 * i] = left[(size_t)i];
        music->samples[2 * i + 1] = right[(size_t)i];
    }
    music->loopStartFrame = (size_t)FrameOfTick(&timing, timing.introTicks);
    if (score->form == FORM_LOOP) {
        FoldTail(&music->samples, music->loopStartFrame, (size_t)end, (size_t)total);
        music->frames = (size_t)end;
    } else {
        music->frames = (size_t)total;
        FadeOut(music->samples.data(), music->frames, 2, (size_t)tail);
    }
    size_t count = 2 * music->frames;
    ScaleSamples(music->samples.data(), count, (float)DecibelsToGain(score->levelDb));
    double peak = GainToDecibels(PeakOf(music->samples.data(), count));
    music->limitedDb = peak > PEAK_CEILING_DB ? peak - PEAK_CEILING_DB : 0.0;
    if (music->limitedDb > 0.0)
        ScaleSamples(music->samples.data(), count, (float)DecibelsToGain(-music->limitedDb));
    music->peakDb = GainToDecibels(PeakOf(music->samples.data(), count));
    music->loudnessDb = LoudnessOf(music->samples.data(), count, 2);
    return 0;
}
