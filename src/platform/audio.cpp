// Sounds and the voice channel: the handle table, the device, and the clocks that move voices
// along when no device plays them.
#include "platform/audio_state.h"
#include "platform/internal.h"
#include "platform/loudness.h"
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

SoundRecord Sounds[SOUND_SLOTS + 1];

enum {
    AUDIO_STOPPED,
    AUDIO_DEVICE,  // the mixer on SDL's audio thread moves the voices
    AUDIO_VIRTUAL, // offscreen: the virtual clock moves them
    AUDIO_SILENT,  // no device could be opened: the real clock moves them, nothing is heard
    AUDIO_CAPTURE, // offscreen: the virtual clock runs the mixer and its output goes to a file
};
enum { CAPTURE_CHUNK_FRAMES = 1024 };
constexpr int64_t MICROS_PER_SECOND = 1000000;

static int AudioMode = AUDIO_STOPPED;
static SDL_AudioDeviceID Device;
static int AudioSubsystemOpen;
static uint64_t SilentClockMillis; // AUDIO_SILENT: the real clock when voices last moved
static int StorageSetting = STORE_DECODED;
static int VoiceVolume = FULL_VOLUME;
static uint64_t StartCounter; // orders the voices by when they started
static FILE* CaptureFile;
static int64_t CaptureCarry, CapturedFrames;

void LockMixer() {
    if (Device) SDL_LockAudioDevice(Device);
}

void UnlockMixer() {
    if (Device) SDL_UnlockAudioDevice(Device);
}

static void DeviceCallback(void*, Uint8* stream, int length) {
    AudioMix((float*)stream, length / (int)(2 * sizeof(float)));
}

static SoundRecord* FindSound(int sound) {
    if (sound < 1 || sound >= SOUND_SLOTS || !Sounds[sound].used) return nullptr;
    return &Sounds[sound];
}

static void InstallSound(int slot, const SoundRecord* loaded, float gain) {
    LockMixer();
    Sounds[slot] = *loaded;
    Sounds[slot].used = 1;
    Sounds[slot].gain = gain;
    UnlockMixer();
}

// The mixer lets go of the record first; its memory and files are freed outside the lock.
static void ReleaseSlot(int slot) {
    LockMixer();
    for (int index = 0; index < VOICES_PER_SOUND; index++) {
        if (Sounds[slot].voices[index].active) FadeOutVoice(&Sounds[slot], index);
    }
    SoundRecord detached = Sounds[slot];
    Sounds[slot] = SoundRecord{};
    UnlockMixer();
    ReleaseSoundRecord(&detached);
}

// A free voice if there is one, else the one that started longest ago.
static int PickVoice(const SoundRecord* sound) {
    int oldest = 0;
    for (int index = 0; index < VOICES_PER_SOUND; index++) {
        if (!sound->voices[index].active) return index;
        if (sound->voices[index].startOrder < sound->voices[oldest].startOrder) oldest = index;
    }
    return oldest;
}

static void StartVoice(SoundRecord* sound, int looping, int fromStart) {
    LockMixer();
    int index = PickVoice(sound);
    Voice* voice = &sound->voices[index];
    if (voice->active) FadeOutVoice(sound, index);
    *voice = Voice{};
    voice->looping = looping;
    voice->position = fromStart ? 0 : sound->resumePosition;
    voice->startOrder = ++StartCounter;
    UnlockMixer();
    // The voice stays silent while its decoder seeks and fills the ring.
    if (sound->streams && RestartStream(sound, index, voice->position) != 0) return;
    LockMixer();
    voice->active = 1;
    UnlockMixer();
}

// Mixer lock held. Remembers where the most recent voice was, for a later resume.
static void StopVoices(SoundRecord* sound) {
    const Voice* newest = nullptr;
    for (const Voice& voice : sound->voices) {
        if (voice.active && (!newest || voice.startOrder > newest->startOrder)) newest = &voice;
    }
    if (!newest) return;
    int64_t resumeAt = newest->position;
    for (int index = 0; index < VOICES_PER_SOUND; index++) {
        if (sound->voices[index].active) FadeOutVoice(sound, index);
    }
    sound->resumePosition = resumeAt;
}

static int AnyVoiceActive(const SoundRecord* sound) {
    LockMixer();
    int active = 0;
    for (const Voice& voice : sound->voices) active |= voice.active;
    UnlockMixer();
    return active;
}

// Mixer lock held.
static void AdvanceVoice(SoundRecord* sound, Voice* voice, int64_t microseconds) {
    int64_t scaled = microseconds * sound->rate + voice->virtualCarry;
    voice->virtualCarry = scaled % MICROS_PER_SECOND;
    int64_t after =
        PositionAfter(sound, voice->looping, voice->position, scaled / MICROS_PER_SECOND);
    if (after < 0)
        EndVoice(sound, voice);
    else
        voice->position = after;
}

static void AdvanceVoices(int64_t microseconds) {
    if (microseconds <= 0) return;
    LockMixer();
    PassFades(nullptr, (int)std::min<int64_t>(microseconds * DEVICE_RATE / MICROS_PER_SECOND + 1,
                                              FADE_FRAMES));
    for (int slot = 1; slot <= SOUND_SLOTS; slot++) {
        if (!Sounds[slot].used) continue;
        for (Voice& voice : Sounds[slot].voices) {
            if (voice.active) AdvanceVoice(&Sounds[slot], &voice, microseconds);
        }
    }
    UnlockMixer();
}

int AudioStart(int offscreen) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    ResetBus();
    if (offscreen) {
        AudioMode = AUDIO_VIRTUAL;
        return 0;
    }
    AudioMode = AUDIO_SILENT;
    SilentClockMillis = SDL_GetTicks64();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("No sound: %s", SDL_GetError());
        return -1;
    }
    AudioSubsystemOpen = 1;
    SDL_AudioSpec wanted{};
    wanted.freq = DEVICE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = DEVICE_BUFFER_FRAMES;
    wanted.callback = DeviceCallback;
    SDL_AudioSpec obtained;
    // With no changes allowed SDL converts to whatever the hardware wants behind the callback.
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!Device) {
        SDL_Log("No sound: %s", SDL_GetError());
        return -1;
    }
    AudioMode = AUDIO_DEVICE;
    SDL_PauseAudioDevice(Device, 0);
    return 0;
}

void AudioStop() {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    if (CaptureFile) fclose(CaptureFile);
    CaptureFile = nullptr;
    if (Device) SDL_CloseAudioDevice(Device);
    Device = 0;
    if (AudioSubsystemOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    AudioSubsystemOpen = 0;
    for (int slot = 1; slot <= SOUND_SLOTS; slot++) ReleaseSlot(slot);
    AudioMode = AUDIO_STOPPED;
    StorageSetting = STORE_DECODED;
    VoiceVolume = FULL_VOLUME;
}

// The mixer's output for this much virtual time, as a device would have taken it.
static void CaptureMix(int64_t microseconds) {
    int64_t scaled = microseconds * DEVICE_RATE + CaptureCarry;
    CaptureCarry = scaled % MICROS_PER_SECOND;
    float buffer[2 * CAPTURE_CHUNK_FRAMES];
    for (int64_t left = scaled / MICROS_PER_SECOND; left > 0;) {
        int frames = (int)std::min<int64_t>(left, CAPTURE_CHUNK_FRAMES);
        AudioMix(buffer, frames);
        fwrite(buffer, 2 * sizeof(float), frames, CaptureFile);
        left -= frames;
        CapturedFrames += frames;
    }
}

void AudioAdvanceVirtual(int64_t microseconds) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    if (AudioMode == AUDIO_VIRTUAL) AdvanceVoices(microseconds);
    if (AudioMode == AUDIO_CAPTURE && microseconds > 0) CaptureMix(microseconds);
}

int StartMixCapture(const char* path) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    if (AudioMode != AUDIO_VIRTUAL) return -1;
    CaptureFile = fopen(path, "wb");
    if (!CaptureFile) return -1;
    ResetBus();
    CaptureCarry = CapturedFrames = 0;
    AudioMode = AUDIO_CAPTURE;
    return 0;
}

int64_t MixCaptureFrames() {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    return CapturedFrames;
}

void AudioPump() {
    // A loader thread holding the lock only delays the top-up to the next frame.
    std::unique_lock<std::recursive_mutex> lock(PlatformLock, std::try_to_lock);
    if (!lock.owns_lock()) return;
    if (AudioMode == AUDIO_SILENT) {
        uint64_t now = SDL_GetTicks64();
        AdvanceVoices((int64_t)(now - SilentClockMillis) * 1000);
        SilentClockMillis = now;
    }
    for (int slot = 1; slot <= SOUND_SLOTS; slot++) {
        SoundRecord* sound = &Sounds[slot];
        if (!sound->used || !sound->streams) continue;
        for (int index = 0; index < VOICES_PER_SOUND; index++) {
            LockMixer();
            int active = sound->voices[index].active;
            UnlockMixer();
            if (active) FillStream(sound, index, RING_FRAMES);
        }
    }
}

void SetSoundStorage(int storage) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    StorageSetting = storage;
}

int LoadSound(const char* path) {
    int storage;
    {
        std::lock_guard<std::recursive_mutex> lock(PlatformLock);
        storage = StorageSetting;
    }
    // The file is read and decoded outside the lock, so loader threads do not queue behind it.
    SoundRecord loaded;
    if (!path || LoadSoundRecord(&loaded, path, storage) != 0) return 0;
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    for (int slot = 1; slot < SOUND_SLOTS; slot++) {
        if (Sounds[slot].used) continue;
        InstallSound(slot, &loaded, VolumeGain(FULL_VOLUME));
        return slot;
    }
    ReleaseSoundRecord(&loaded);
    return 0;
}

void FreeSound(int sound) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    if (FindSound(sound)) ReleaseSlot(sound);
}

void PlaySound(int sound, int mode, int fromStart) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    SoundRecord* record = FindSound(sound);
    if (record) StartVoice(record, mode == PLAY_LOOP, fromStart);
}

void StopSound(int sound) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    SoundRecord* record = FindSound(sound);
    if (!record) return;
    LockMixer();
    StopVoices(record);
    UnlockMixer();
}

int SoundPlaying(int sound) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    SoundRecord* record = FindSound(sound);
    return record ? AnyVoiceActive(record) : 0;
}

void SetSoundVolume(int sound, int volume) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    SoundRecord* record = FindSound(sound);
    if (!record) return;
    LockMixer();
    record->gain = VolumeGain(volume);
    UnlockMixer();
}

// A loop point outside the sound loops the whole of it.
void SetSoundLoopStart(int sound, int milliseconds) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    SoundRecord* record = FindSound(sound);
    if (!record) return;
    int64_t frame = (int64_t)milliseconds * record->rate / 1000;
    LockMixer();
    record->loopStart = frame >= 0 && frame < record->frameCount ? frame : 0;
    UnlockMixer();
}

// A file that fails to load still silences the one before it.
int PlayVoiceFile(const char* path) {
    SoundRecord loaded;
    int failed = !path || LoadSoundRecord(&loaded, path, STORE_STREAMED) != 0;
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    ReleaseSlot(VOICE_CHANNEL_SLOT);
    if (failed) return -1;
    InstallSound(VOICE_CHANNEL_SLOT, &loaded, VolumeGain(VoiceVolume));
    StartVoice(&Sounds[VOICE_CHANNEL_SLOT], 0, 1);
    return 0;
}

void SetVoiceVolume(int volume) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    VoiceVolume = volume;
    LockMixer();
    Sounds[VOICE_CHANNEL_SLOT].gain = VolumeGain(volume);
    UnlockMixer();
}

void StopVoice() {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    ReleaseSlot(VOICE_CHANNEL_SLOT);
}

int VoicePlaying() {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    return AnyVoiceActive(&Sounds[VOICE_CHANNEL_SLOT]);
}

int64_t SoundVoicePosition(int sound, int voice) {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    SoundRecord* record = FindSound(sound);
    if (!record || voice < 0 || voice >= VOICES_PER_SOUND) return -1;
    LockMixer();
    const Voice* state = &record->voices[voice];
    int64_t position = state->active ? state->position : -1;
    UnlockMixer();
    return position;
}
