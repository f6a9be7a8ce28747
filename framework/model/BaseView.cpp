/*
 * Registers BaseView as a component type; its methods are defined in the header.
 */
#include "framework/model/BaseView.h"

#include "engine/core/TypeRegistry.h"

FRONTIER_REGISTER_COMPONENT(GeneralTools::Model::BaseView)
