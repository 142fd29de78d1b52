/*
 * Splits a query into object, component and field, then reads the value as text through the class
 * descriptions. Splitting needs no world, so a malformed path can be refused before a run starts,
 * while reading looks at the world as it stands when called.
 */
#include "app/field_query.h"

#include "platform/core/class_info.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace App {

std::string ParseQueryPath(std::string_view path, QueryPath& out) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = slash == std::string_view::npos ? std::string_view::npos : path.find('.', slash);
    // The last slash ends the object part and the first dot after it ends the component:
    // "Canvas/Score/Text.size" gives "Canvas/Score", "Text" and "size". Dots before that slash
    // stay in the object name.
    if (slash == 0 || dot == std::string_view::npos || dot == slash + 1 || dot + 1 == path.size())
        return "--query needs TagOrObjectName/Component.field, got \"" + std::string(path) + "\"";
    out.object = path.substr(0, slash);
    out.component = path.substr(slash + 1, dot - slash - 1);
    out.field = path.substr(dot + 1);
    return {};
}

FieldValue ReadField(const Platform::World& world, const QueryPath& path) {
    // Only a static field returns here; an instance field falls through to the object lookup.
    if (const Platform::ClassInfo* shared = Platform::ClassInfo::Find(path.component))
        if (const Platform::FieldInfo* field = shared->FindField(path.field); field && field->isStatic)
            return {field->readStatic(*field), {}};
    Platform::GameObject* object = nullptr;
    // A tag wins over a name when both would match.
    if (const Platform::Name tag = Platform::Name::Find(path.object); !tag.empty()) object = world.FindWithTag(tag);
    if (!object) object = world.Find(path.object);
    if (!object) return {{}, "no object with tag or name \"" + path.object + "\""};
    const Platform::Name className = Platform::Name::Find(path.component);
    const Platform::Component* component = className.empty() ? nullptr : object->GetComponent(className);
    if (!component) return {{}, "object \"" + object->Path() + "\" has no component " + path.component};
    const Platform::FieldInfo* field = component->Class().FindField(path.field);
    if (!field) return {{}, path.component + " has no field " + path.field};
    return {field->toString(*component, *field), {}};
}

}  // namespace App
