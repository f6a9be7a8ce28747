#pragma once
#include "engine/ui/Image.h"
#include "stb_image.h"
