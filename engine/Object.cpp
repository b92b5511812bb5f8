#include "engine/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextId = 1;
}

Object::Object(std::string name) : name_(std::move(name)), id_(g_nextId++) {}
Object::~Object() = default;

}  // namespace engine
