#pragma once

// Everything that the header of a wrapper type is made of.

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/life_log.h"
#include "engine/commands/binding/member.h"
#include "engine/commands/binding/mirror_list.h"
#include "engine/commands/binding/object_field.h"
#include "engine/commands/binding/object_wrapper.h"
#include "engine/commands/binding/value_wrapper.h"
#include "engine/commands/entries/engine_types.h"
#include "engine/commands/wrappers/wrapper_types.h"
