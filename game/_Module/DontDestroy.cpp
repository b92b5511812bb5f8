#include "_Module/DontDestroy.h"

#include "engine/GameObject.h"

void DontDestroy::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
