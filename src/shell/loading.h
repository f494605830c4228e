// The loading screen's own records: its two loader threads, its frame count and its pictures.
#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

struct LoaderThread {
    std::thread thread;
    std::atomic<int32_t> finished;
    int32_t exitCode;
};
extern LoaderThread ImageLoader, SoundAndFontLoader;
extern LoaderThread TurningLoader; // turns the pictures play needs, after the title has come
extern int32_t LoadingFrames;

enum { LOADING_DIGITS = 11 };
extern int32_t LoadingDigits[LOADING_DIGITS]; // 0..9 and the percent sign
extern int32_t LoadingMeterBack, LoadingMeterBar;
