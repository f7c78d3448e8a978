#pragma once

// The picture library as a whole: the BMP reader, its header check and limits, the shrinker, the
// case-blind lookup and the store of the pictures shown.

// own
#include "bmpheader.h"
#include "bmpreader.h"
#include "findnocase.h"
#include "picturestore.h"
#include "shrinker.h"
