#pragma once
// The enemy AI's components, registered in one explicit list.

namespace ek {
class ComponentRegistry;
}

void registerEnemyComponents(ek::ComponentRegistry& registry);
