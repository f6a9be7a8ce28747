#include "Tree.h"
#include "framework/Pool.h"
