#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/templates/template_node.h"

namespace pallidora {

// A template that is ready to be made into objects. It is as cheap to copy as a pointer.
class Template {
 public:
  Template() = default;
  explicit Template(const TemplateNode& root) : root(&root) {}
  // Throws a DataError when assets/templates/<path>.xml is missing or malformed.
  explicit Template(std::string_view path, const Attributes& arguments = {});

  static bool Exists(std::string_view path);

  explicit operator bool() const { return root != nullptr; }

  SceneObject& Instantiate(SceneObject& parent) const;
  // At a world position, or a canvas position under the canvas.
  SceneObject& Instantiate(SceneObject& parent, Vec3 position) const;
  // Switched off, so that nothing in it is enabled yet.
  SceneObject& InstantiateHidden(SceneObject& parent) const;

 private:
  // All of the objects, bound but not yet woken.
  SceneObject& Assemble(SceneObject& parent) const;

  const TemplateNode* root = nullptr;
};

bool ParseValue(std::string_view text, Template& value);

}  // namespace pallidora
