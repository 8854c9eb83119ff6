#pragma once

// How many allocations the benchmark process has made so far; every operator new counts.
long AllocationCount();
