#pragma once

// The picture library as a whole: the BMP reader, its header check and limits, the shrinker, the
// case-blind lookup, the store of the pictures shown and the word cards.

// own
#include "bmpheader.h"
#include "bmpreader.h"
#include "findnocase.h"
#include "picturestore.h"
#include "shrinker.h"
#include "wordcard.h"
