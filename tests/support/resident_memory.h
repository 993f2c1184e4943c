#pragma once
// Resident memory of this process in bytes, or -1 where the system does not tell.
long long ResidentBytes();
