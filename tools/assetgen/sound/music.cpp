// Music: every score under content/music/ becomes dat/music/<same name>.ogg. Rendering is the
// slow part of the generator, so pieces are shared out over two threads, and a piece whose
// score, renderer and soundfont are unchanged since its last rendering is left as it is.
#include "music.h"

#include "dsp.h"
#include "music_render.h"
#include "output.h"
#include "score.h"
#include "sound_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

// FindScores starts at depth 0 and goes into a folder only while depth is below 2. Scores up to
// two folder levels below content/music are therefore found. Past MAX_PIECES, further scores make
// the listing fail.
enum { MAX_PIECES = 200, MAX_WORKERS = 2, MAX_FOLDER_DEPTH = 2 };

// Only this file's size goes into the cache key, not its contents.
static const char* const SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Part of every piece's cache key: raise it whenever rendering or encoding changes.
static const char* const RENDERER_VERSION = "music-renderer 4";
static const char* const SCORE_EXTENSION = ".mml";

namespace {
// A piece is filled in stages. FindScores sets the name. CheckPiece, on the main thread, sets
// score, key, upToDate and failed. MakePiece, on whichever worker claims the piece, sets rendered,
// failed, report and note.
struct Piece {
    std::string name; // relative to content/music/, without the extension
    std::vector<char> score;
    char key[32]; // what the output is made from; kept beside it
    int upToDate, rendered, failed;
    std::string report, note; // printed in order once all workers are done
};

// next is the index of the next piece to claim, shared by the workers.
struct MusicJob {
    const AssetgenOptions* options;
    std::vector<Piece>* pieces;
    std::atomic<size_t> next;
};
} // namespace

// FNV-1a. The caller passes in the running hash, so several inputs can be chained into one key.
static uint64_t Fnv1a(uint64_t hash, const void* data, size_t size) {
    const uint8_t* bytes = (const uint8_t*)data;
    for (size_t i = 0; i < size; i++) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

static int EndsWith(const char* text, const char* suffix) {
    size_t length = strlen(text), suffixLength = strlen(suffix);
    // The name must be strictly longer than the suffix, so a file named exactly ".mml" is not
    // taken.
    return length > suffixLength && strcmp(text + length - suffixLength, suffix) == 0;
}

// Collects the scores below folder (one level of sub-folders, as in omake/).
static int FindScores(const std::string& root, const std::string& relative, int depth,
                      std::vector<Piece>* pieces) {
    std::string folder = relative.empty() ? root : root + "/" + relative;
    DIR* directory = opendir(folder.c_str());
    if (!directory) return -1;
    int failed = 0;
    while (struct dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        std::string name = relative.empty() ? entry->d_name : relative + "/" + entry->d_name;
        struct stat info;
        // A piece's output is placed by its full relative name: "omake/a.mml" becomes "omake/a".
        if (stat((root + "/" + name).c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode) && depth < MAX_FOLDER_DEPTH) {
            failed |= FindScores(root, name, depth + 1, pieces);
        } else if (S_ISREG(info.st_mode) && EndsWith(entry->d_name, SCORE_EXTENSION)) {
            // Hitting the limit sets the failure flag but scanning goes on. GenerateMusic then
            // reports that the scores cannot be listed.
            if (pieces->size() == MAX_PIECES)
                failed = 1;
            else {
                Piece piece = {};
                piece.name = name.substr(0, name.size() - strlen(SCORE_EXTENSION));
                pieces->push_back(piece);
            }
        }
    }
    closedir(directory);
    return failed;
}

// One byte more than the limit is read so that an oversized file can be told apart. It then
// returns -1, with the bytes read kept. An empty file succeeds with no bytes.
static int ReadWhole(const char* path, std::vector<char>* bytes, size_t limit) {
    FILE* file = fopen(path, "rb");
    if (!file) return -1;
    bytes->resize(limit + 1);
    size_t got = fread(bytes->data(), 1, limit + 1, file);
    fclose(file);
    bytes->resize(got);
    return got > limit ? -1 : 0;
}

// The key sits hidden beside its ogg: "omake/a" gives out/music/omake/.a.ogg.key.
static std::string KeyPath(const char* out, const std::string& name) {
    size_t slash = name.rfind('/');
    std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return std::string(out) + "/music/" + folder + "." + base + ".ogg.key";
}

// A piece is current only when its ogg exists and is not empty, and the stored key matches byte
// for byte. A key is 16 hex digits, well under the read limit of 64.
static int UpToDate(const std::string& oggPath, const std::string& keyPath, const char* key) {
    struct stat info;
    if (stat(oggPath.c_str(), &info) != 0 || info.st_size == 0) return 0;
    std::vector<char> stored;
    if (ReadWhole(keyPath.c_str(), &stored, 64) != 0) return 0;
    return stored.size() == strlen(key) && memcmp(stored.data(), key, stored.size()) == 0;
}

// The format attribute lets the compiler check the arguments against the format. Each call
// replaces the previous report, cut at 511 characters.
static void Report(Piece* piece, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Report(Piece* piece, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    piece->report = line;
}

static std::string OggPath(const char* out, const Piece* piece) {
    return std::string(out) + "/music/" + piece->name + ".ogg";
}

static std::string ScorePath(const AssetgenOptions* options, const Piece* piece) {
    return std::string(options->content) + "/music/" + piece->name + SCORE_EXTENSION;
}

// Reads the score and decides whether the piece must be rendered again.
static void CheckPiece(const AssetgenOptions* options, long long soundfontBytes, Piece* piece) {
    std::string scorePath = ScorePath(options, piece);
    if (ReadWhole(scorePath.c_str(), &piece->score, MAX_SCORE_BYTES) != 0) {
        piece->failed = 1;
        return Report(piece, "cannot read %s (or it is over %d bytes)", scorePath.c_str(),
                      MAX_SCORE_BYTES);
    }
    // The key changes when the renderer version, the soundfont's size or any byte of the score
    // changes.
    uint64_t hash = Fnv1a(14695981039346656037ull, RENDERER_VERSION, strlen(RENDERER_VERSION));
    hash = Fnv1a(hash, &soundfontBytes, sizeof soundfontBytes);
    hash = Fnv1a(hash, piece->score.data(), piece->score.size());
    // Sixteen hex digits plus the terminator fit easily in key[32].
    snprintf(piece->key, sizeof piece->key, "%016llx", (unsigned long long)hash);
    piece->upToDate =
        UpToDate(OggPath(options->out, piece), KeyPath(options->out, piece->name), piece->key);
}

// Runs on a worker thread and writes only to its own piece, so no locking is needed.
static void MakePiece(const AssetgenOptions* options, Piece* piece) {
    std::string scorePath = ScorePath(options, piece);
    std::string oggPath = OggPath(options->out, piece);
    std::string keyPath = KeyPath(options->out, piece->name);
    const std::vector<char>& text = piece->score;
    auto started = std::chrono::steady_clock::now();
    Score score;
    char error[256];
    if (ParseScore(text.data(), text.size(), &score, error, sizeof error) != 0) {
        piece->failed = 1;
        return Report(piece, "%s: %s", scorePath.c_str(), error);
    }
    int section;
    // A short track only adds a note; the piece still renders.
    int shortTrack = FindShortTrack(&score, &section);
    if (shortTrack >= 0)
        piece->note = scorePath + ": note: track " + score.tracks[shortTrack].name +
                      " stops a bar or more before the end of its " +
                      (section == SCORE_INTRO ? "[intro]" : "[body]");
    RenderedMusic music;
    std::vector<uint8_t> encoded;
    // The stream serial comes from the piece's name, so the same piece gets the same serial on
    // every rendering.
    uint32_t serial =
        (uint32_t)Fnv1a(14695981039346656037ull, piece->name.data(), piece->name.size());
    // The steps stop at the first failure. The key is written last, so if the ogg cannot be
    // written the old key stays, and the next run renders the piece again.
    if (RenderScore(&score, SOUNDFONT, &music) != 0 ||
        EncodeVorbis(music.samples.data(), music.frames, 2, serial, &encoded) != 0 ||
        WriteIfChanged(oggPath.c_str(), encoded.data(), encoded.size()) != 0 ||
        WriteIfChanged(keyPath.c_str(), piece->key, strlen(piece->key)) != 0) {
        piece->failed = 1;
        return Report(piece, "%s: rendering or writing failed", piece->name.c_str());
    }
    piece->rendered = 1;
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char form[32];
    if (score.form == SCORE_LOOP)
        snprintf(form, sizeof form, "loops from %.3f s", (double)music.loopStartFrame / SOUND_RATE);
    else
        snprintf(form, sizeof form, "played once");
    Report(piece,
           "%-10s %6.1f s, %-20s peak %5.1f dB, loudness %5.1f LUFS, limited %4.1f dB (%.1f s)",
           piece->name.c_str(), (double)music.frames / SOUND_RATE, form, music.peakDb,
           music.loudnessDb, music.limitedDb, seconds);
}

static void Work(MusicJob* job) {
    for (;;) {
        // fetch_add hands each index to exactly one thread. Pieces that are current or already
        // failed are skipped.
        size_t index = job->next.fetch_add(1);
        if (index >= job->pieces->size()) return;
        Piece* piece = &(*job->pieces)[index];
        if (!piece->upToDate && !piece->failed) MakePiece(job->options, piece);
    }
}

int GenerateMusic(const AssetgenOptions* options, int* written, int* rendered) {
    struct stat soundfont;
    if (stat(SOUNDFONT, &soundfont) != 0) {
        fprintf(stderr, "assetgen: %s is missing (Debian package fluid-soundfont-gm)\n", SOUNDFONT);
        return 1;
    }
    std::vector<Piece> pieces;
    std::string root = std::string(options->content) + "/music";
    if (FindScores(root, "", 0, &pieces) != 0) {
        fprintf(stderr, "assetgen: cannot list the scores in %s\n", root.c_str());
        return 1;
    }
    // Sorting makes the order of the printed reports independent of the order readdir returns
    // entries.
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.name < b.name; });
    // Folders first, so the workers never race to create the same one.
    for (const Piece& piece : pieces) {
        std::string path = std::string(options->out) + "/music/" + piece.name;
        // This cuts the name back to its folder, or to out/music for a top-level piece. The path
        // always contains a '/' from "/music/".
        path.resize(path.rfind('/'));
        if (MakeFolders(path.c_str()) != 0) return 1;
    }
    size_t stale = 0;
    for (Piece& piece : pieces) {
        // Every key is checked up front, so the synthesiser is opened only when at least one piece
        // is stale.
        CheckPiece(options, (long long)soundfont.st_size, &piece);
        stale += !piece.upToDate && !piece.failed;
    }
    if (stale > 0) {
        if (OpenSynthesiser(SOUNDFONT) != 0) {
            fprintf(stderr, "assetgen: FluidSynth cannot load %s\n", SOUNDFONT);
            return 1;
        }
        MusicJob job;
        job.options = options;
        job.pieces = &pieces;
        job.next = 0;
        unsigned cores = std::thread::hardware_concurrency();
        // The calling thread is itself a worker. A second thread is started only when two cores
        // are reported and more than one piece is stale.
        int workers = cores >= MAX_WORKERS && stale > 1 ? MAX_WORKERS : 1;
        std::vector<std::thread> threads;
        for (int i = 1; i < workers; i++) threads.emplace_back(Work, &job);
        Work(&job);
        for (std::thread& thread : threads) thread.join();
        CloseSynthesiser();
    }
    int failed = 0;
    for (const Piece& piece : pieces) {
        // Current pieces print nothing, yet they still count as written below.
        if (piece.failed || piece.rendered)
            fprintf(piece.failed ? stderr : stdout, "  music %s\n", piece.report.c_str());
        if (!piece.note.empty()) fprintf(stderr, "assetgen: %s\n", piece.note.c_str());
        failed |= piece.failed;
        *written += !piece.failed;
        *rendered += piece.rendered;
    }
    return failed;
}
