// Compiled as part of the console core, this must fail: the core cannot see
// the reader's headers (the layers_refuse_an_upward_include test).
#include "console/screen.h"
#include "reader/reader.h"
