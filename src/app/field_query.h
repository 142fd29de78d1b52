// Reading a component field by name for --query: "TagOrObjectName/Component.field", where the
// object part is a tag, an object name or a path of names ("Canvas/Score"), and the field is
// read through the component class's own description. A static field (a value the class
// shares, such as a controller's `instance`) is read without an object: the object part may
// then name anything, the class itself for instance ("VexEnemy/VexEnemy.speedMultiplier").
#pragma once

#include <string>
#include <string_view>

namespace Platform {
class World;
}

namespace App {

struct QueryPath {
    std::string object, component, field;
};

// Splits a query path; returns an error text for a malformed one (empty on success).
std::string ParseQueryPath(std::string_view path, QueryPath& out);

struct FieldValue {
    std::string value;
    std::string error;  // empty when the field was found
};

// The field's current value as text, or why it cannot be read.
FieldValue ReadField(const Platform::World& world, const QueryPath& path);

}  // namespace App
