#pragma once

#include <cstdint>

// The process's one pseudo-random generator.

// Seeds the generator from the time of day; called once at start-up.
void Randomize();

// Seeds the generator with a fixed value, so that tests draw a known sequence.
void SetRandSeed(uint32_t Seed);

// An integer drawn uniformly from min(A, B) up to but not including max(A, B); A when A = B.
int32_t RandomBetween(int32_t A, int32_t B);
