#pragma once

// Loads the system's font configuration, which the framework's font database reads before it
// lays out its first text: most of what that first text costs. Unlike the database, the
// configuration may be loaded on any thread and before the framework starts.
void LoadFontConfiguration();
