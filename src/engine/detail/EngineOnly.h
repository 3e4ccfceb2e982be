#pragma once
// Every header in this folder includes this one first. The engine's own target
// defines FAGMOSAIK_ENGINE_DETAIL (src/engine/CMakeLists.txt); any other file
// that includes one of these headers fails to compile, so the front ends, the
// walk and the tests stay on the engine's public face.

#ifndef FAGMOSAIK_ENGINE_DETAIL
#error "engine-private header: use the engine's public face (ChoiceEngine.h, Session.h, Queries.h)"
#endif
