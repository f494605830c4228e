// The fuzzing bodies. Every reader is given the bytes through a path or a FILE*, as the game
// gives it a file, so the code under test is the game's own, not a copy of it.
#include "fuzz_entries.h"

#include "bullet/bullet.h"
#include "config/config_fields.h"
#include "core/config.h"
#include "core/run.h"
#include "core/save.h"
#include "enemy/schedule.h"
#include "input/input.h"
#include "input/key_config.h"
#include "platform/audio_state.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "replay/replay.h"
#include "replay/replay_data.h"
#include "shell/records_table.h"
#include "sim/sim_keys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The bytes as a file with a name, in memory: no disk, and nothing left behind. A reader that
// pads it to a length sees zeros after the bytes, as in a sparse file.
struct MemoryFile {
    int fd;
    char path[48];
};

MemoryFile OpenMemoryFile(const uint8_t* data, size_t size, size_t paddedSize = 0) {
    MemoryFile file = {memfd_create("fuzz_input", MFD_CLOEXEC), ""};
    if (file.fd < 0) {
        perror("fuzz: memfd_create");
        abort();
    }
    size_t written = 0;
    while (written < size) {
        ssize_t got = write(file.fd, data + written, size - written);
        if (got <= 0) {
            perror("fuzz: writing the input");
            abort();
        }
        written += (size_t)got;
    }
    if (paddedSize > size && ftruncate(file.fd, (off_t)paddedSize) != 0) abort();
    snprintf(file.path, sizeof file.path, "/proc/self/fd/%d", file.fd);
    return file;
}

void CloseMemoryFile(MemoryFile* file) {
    close(file->fd);
}

// Reads every byte of a buffer, so that one shorter than its reader claims shows at once.
uint32_t TouchBytes(const void* bytes, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i < size; i++) sum += ((const volatile uint8_t*)bytes)[i];
    return sum;
}

} // namespace

int FuzzSettings(const uint8_t* data, size_t size) {
    int32_t kept[CONFIG_FIELDS];
    memcpy(kept, ConfigData, sizeof kept);
    MemoryFile file = OpenMemoryFile(data, size);
    ReadConfigData(file.path);
    CloseMemoryFile(&file);
    // What tessivane-config shows of each setting.
    for (int i = 0; i < ConfigFieldCount; i++)
        WordOfValue(&ConfigFields[i], ConfigData[ConfigFields[i].field]);
    memcpy(ConfigData, kept, sizeof kept);
    return 0;
}

int FuzzKeyConfig(const uint8_t* data, size_t size) {
    int32_t kept[LOGICAL_BUTTONS];
    memcpy(kept, KeyConfig, sizeof kept);
    MemoryFile file = OpenMemoryFile(data, size);
    FILE* stream = fopen(file.path, "rb");
    ReadKeyConfigFrom(stream);
    if (stream) fclose(stream);
    CloseMemoryFile(&file);
    // Every frame looks each logical button up through the mapping just read.
    for (int button = 0; button < LOGICAL_BUTTONS; button++) ButtonHeld(button);
    memcpy(KeyConfig, kept, sizeof kept);
    return 0;
}

// The current save or the older one, read into SaveData and put back afterwards.
static void FuzzSaveFile(const uint8_t* data, size_t size, int old) {
    SaveImage* kept = (SaveImage*)malloc(sizeof SaveData);
    if (!kept) abort();
    memcpy(kept, &SaveData, sizeof SaveData);
    int keptReady = SaveDataReady;
    MemoryFile file = OpenMemoryFile(data, size);
    FILE* stream = fopen(file.path, "rb");
    ReadSaveDataFrom(old ? nullptr : stream, old ? stream : nullptr);
    if (stream) fclose(stream);
    CloseMemoryFile(&file);
    memcpy(&SaveData, kept, sizeof SaveData);
    SaveDataReady = keptReady;
    free(kept);
}

int FuzzSave(const uint8_t* data, size_t size) {
    FuzzSaveFile(data, size, 0);
    return 0;
}

int FuzzOldSave(const uint8_t* data, size_t size) {
    FuzzSaveFile(data, size, 1);
    return 0;
}

// The run's records, kept whole while a body plays with them and put back afterwards.
static uint8_t* KeepRunRecords() {
    size_t total = 0;
    for (int i = 0; i < RecordCount; i++)
        if (Records[i].role == RECORD_RUN) total += Records[i].size;
    uint8_t* kept = (uint8_t*)malloc(total);
    if (!kept) abort();
    uint8_t* at = kept;
    for (int i = 0; i < RecordCount; i++) {
        if (Records[i].role != RECORD_RUN) continue;
        memcpy(at, Records[i].address, Records[i].size);
        at += Records[i].size;
    }
    return kept;
}

static void PutBackRunRecords(uint8_t* kept) {
    const uint8_t* at = kept;
    for (int i = 0; i < RecordCount; i++) {
        if (Records[i].role != RECORD_RUN) continue;
        memcpy(Records[i].address, at, Records[i].size);
        at += Records[i].size;
    }
    free(kept);
}

enum { PLAYED_ROWS = 8, FRAMES_AFTER_SPAWN = 60, PLAYED_DIFFICULTY = 2 };

// Plays the rows as a stage does: each of the first few from its spawn until a while after, so
// that its movement, its shot pattern and its bullets all run on its numbers. (Every frame walks
// the whole shot-group table, so fewer frames buy many more inputs.)
static void PlayScheduleRows(const ScheduleRow* rows) {
    uint8_t* keptRecords = KeepRunRecords();
    ScheduleRow* table = StageSchedule[PLAYED_DIFFICULTY][0];
    ScheduleRow* keptTable = (ScheduleRow*)malloc(sizeof StageSchedule[0][0]);
    if (!keptTable) abort();
    memcpy(keptTable, table, sizeof StageSchedule[0][0]);
    memcpy(table, rows, sizeof StageSchedule[0][0]);
    ResetRunRecords();
    Difficulty = PLAYED_DIFFICULTY;
    CurrentStage = 0;
    for (int i = 0; i < PLAYED_ROWS; i++) {
        // The rows the file filled come first; an empty one ends them.
        if (rows[i].time == 0 && rows[i].hitPoints == 0 && rows[i].x == 0 && rows[i].y == 0) break;
        StageFrame = rows[i].time;
        for (int frame = 0; frame < FRAMES_AFTER_SPAWN; frame++) {
            SpawnAndMoveEnemies();
            EnemyShotStep();
            if (StageFrame == INT32_MAX) break;
            StageFrame++;
        }
    }
    memcpy(table, keptTable, sizeof StageSchedule[0][0]);
    free(keptTable);
    PutBackRunRecords(keptRecords);
}

int FuzzSchedule(const uint8_t* data, size_t size) {
    // A stage's own rows, which the reader needs zeroed, but not the game's table.
    ScheduleRow* rows = (ScheduleRow*)calloc(SCHEDULE_ROWS, sizeof(ScheduleRow));
    if (!rows) abort();
    MemoryFile file = OpenMemoryFile(data, size);
    int dat = OpenDatFile(file.path);
    if (dat) {
        ReadScheduleFile(dat, "fuzz input", rows);
        CloseDatFile(dat);
    }
    CloseMemoryFile(&file);
    PlayScheduleRows(rows);
    free(rows);
    return 0;
}

// The replay list's look at the header, then the loader, with ReplayData put back afterwards.
static void FuzzReplayFile(const uint8_t* data, size_t size, size_t paddedSize) {
    ReplayImage* kept = (ReplayImage*)malloc(sizeof ReplayData);
    if (!kept) abort();
    memcpy(kept, &ReplayData, sizeof ReplayData);
    MemoryFile file = OpenMemoryFile(data, size, paddedSize);
    ReplayHeader header;
    ReadReplayFileHeader(file.path, &header);
    LoadReplayFile(file.path);
    CloseMemoryFile(&file);
    memcpy(&ReplayData, kept, sizeof ReplayData);
    free(kept);
}

int FuzzReplay(const uint8_t* data, size_t size) {
    FuzzReplayFile(data, size, 0);
    return 0;
}

int FuzzReplayHeader(const uint8_t* data, size_t size) {
    // Only a file of a whole replay's length has its header read at all.
    FuzzReplayFile(data, std::min(size, (size_t)REPLAY_FILE_BYTES), REPLAY_FILE_BYTES);
    return 0;
}

int FuzzPng(const uint8_t* data, size_t size) {
    int width = 0, height = 0;
    uint8_t* pixels = DecodePng(data, size, &width, &height);
    // The image loader walks every pixel of the result to reorder its channels.
    if (pixels) TouchBytes(pixels, (size_t)width * height * 4);
    free(pixels);
    return 0;
}

static void LoadAndPlaySound(const char* path, int storage) {
    SoundRecord sound;
    if (LoadSoundRecord(&sound, path, storage) != 0) return;
    if (sound.pcm) {
        TouchBytes(sound.pcm, (size_t)sound.frameCount * 4);
    } else if (sound.streams) {
        // As the mixer drives a looping voice: from the start, round the loop, then resumed
        // halfway, as a sound stopped and started again is.
        sound.voices[0].looping = 1;
        if (RestartStream(&sound, 0, 0) == 0) FillStream(&sound, 0, RING_FRAMES);
        if (RestartStream(&sound, 0, sound.frameCount / 2) == 0) FillStream(&sound, 0, RING_FRAMES);
    }
    ReleaseSoundRecord(&sound);
}

int FuzzWav(const uint8_t* data, size_t size) {
    MemoryFile file = OpenMemoryFile(data, size);
    LoadAndPlaySound(file.path, STORE_DECODED);
    CloseMemoryFile(&file);
    return 0;
}

int FuzzOgg(const uint8_t* data, size_t size) {
    MemoryFile file = OpenMemoryFile(data, size);
    for (int storage : {STORE_DECODED, STORE_COMPRESSED, STORE_STREAMED})
        LoadAndPlaySound(file.path, storage);
    CloseMemoryFile(&file);
    return 0;
}

int FuzzSimKeys(const uint8_t* data, size_t size) {
    KeyScript* script = (KeyScript*)malloc(sizeof(KeyScript));
    if (!script) abort();
    MemoryFile file = OpenMemoryFile(data, size);
    char error[256];
    if (ReadKeyScript(file.path, script, error, sizeof error) == 0) {
        uint8_t keys[KEY_COUNT];
        uint32_t pad;
        for (int i = 0; i < script->count; i++) {
            KeysOfFrame(script, script->spans[i].first, keys, &pad);
            KeysOfFrame(script, script->spans[i].last, keys, &pad);
        }
    }
    CloseMemoryFile(&file);
    free(script);
    return 0;
}

const FuzzEntry FuzzEntries[] = {
    {"settings", FuzzSettings},
    {"key_config", FuzzKeyConfig},
    {"save", FuzzSave},
    {"old_save", FuzzOldSave},
    {"schedule", FuzzSchedule},
    {"replay", FuzzReplay},
    {"replay_header", FuzzReplayHeader},
    {"png", FuzzPng},
    {"wav", FuzzWav},
    {"ogg", FuzzOgg},
    {"sim_keys", FuzzSimKeys},
};
const int FuzzEntryCount = sizeof FuzzEntries / sizeof FuzzEntries[0];
