#pragma once
#include "framework/Pool.h"
