// Compiled as part of one layer with FORBIDDEN naming a header of a layer it
// does not link, this must fail (the layers_refuse_* tests): each layer sees
// only its own headers and those of the layers below it.
#include "console/core/screen.h"
#include FORBIDDEN
