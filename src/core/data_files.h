// The data files the game's tables name, visited one by one for the start-up check.
#pragma once

typedef void (*DataFileVisit)(const char* path, void* context);
