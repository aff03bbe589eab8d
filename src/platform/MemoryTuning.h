#pragma once

// Keeps memory that the program frees for its own reuse instead of handing
// it back to the system at once. A list of 100,000 customers fills some
// hundred megabytes of small objects; closing and opening it again then
// reuses the same memory instead of faulting every page in anew.
void keepFreedMemoryForReuse();
