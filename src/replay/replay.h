// Replays: a run's input and seed, recorded and played back.
#pragma once
#include <cstdint>

extern uint32_t RunSeed; // the seed of the current run

// The start of a run (stage 0, 5 or 6): the frame count starts; recording stores the header and
// seeds from the clock, playback takes the header's stage, difficulty, money, items and seed.
void StartReplayRun();
// The stage a replay's run begins at: 5 or 6 for an extra stage, otherwise the current one.
int ReplayRunStage(int stage);
// Once per play and interlude frame of a run that is not a replay: the best score rises to the
// score, and the frame's buttons and S key are recorded until the first continue.
void RecordStep();
// Once per replay frame before its logic: the recorded buttons and S key replace the live ones.
// F1 ends the replay; returns 1 when it did.
int FeedStep();

enum { REPLAY_END_TO_MENU = 0, REPLAY_END_KEEP_MODE = 1 };
// Playback stops and the player's own best score, money and items come back. To the menu: the
// stage and its music are let go and the menu is next; keep mode (program end, the pause menu's
// quit): the caller goes on as it would.
void EndReplay(int how);
// Forgets the recorded frames, so that an earlier, longer run's never trail the next one's.
void ClearReplayFrames();
// Gets a loaded replay ready to play from its first stage; the caller enters ReplayStart.
void BeginPlayback();

// Writes the run to the first free slot (slot 19 when all exist); 0 on success.
int SaveReplay();
// The same into a file of the caller's choosing.
int WriteReplayFile(const char* path);
// Reads a slot's or a file's replay; -1, with ReplayData untouched, when it is missing, short or
// its header is out of range.
int LoadReplaySlot(int slot);
int LoadReplayFile(const char* path);
// What the replay list shows of a slot: its header when the file is a whole replay of ours.
enum { REPLAY_SLOT_EMPTY = 0, REPLAY_SLOT_READY = 1, REPLAY_SLOT_UNREADABLE = 2 };
int ReadReplaySlotHeader(int slot, struct ReplayHeader* header);
int ReadReplayFileHeader(const char* path, struct ReplayHeader* header);
// The file of a slot, "replay_dat/replay%d.dat".
void ReplaySlotPath(int slot, char* path, int size);
