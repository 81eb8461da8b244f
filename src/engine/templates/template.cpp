/*
 * Turns a tree of template nodes into scene objects. Build creates the objects and binds their
 * components, Finish then connects the actions, and only after that does Wake set the components
 * going. The ways to instantiate differ in what they change between Finish and Wake. Each assembly
 * has its own Assembler, which keeps every binder until the end, since an action may be offered
 * after the element that calls it was bound.
 */
#include "engine/templates/template.h"

#include <deque>

#include "engine/templates/template_binder.h"
#include "engine/templates/template_library.h"

namespace pallidora {
namespace {

class Assembler {
 public:
  SceneObject& Build(const TemplateNode& node, SceneObject& parent) {
    const ComponentFactory element = FindComponentFactory(Markup::Element, node.tag);
    if (!element && node.tag != "object") node.Fail("there is no element <{}>", node.tag);

    SceneObject& object = parent.CreateChild({});
    TemplateBinder& binder = binders.emplace_back(node, object);
    ReadObject(binder, object);
    if (element) binder.BindTo(object.Attach(element()));

    // The children come before the other components, which look for their parts among them.
    for (const TemplateNode& child : node.children) {
      // A prototype makes no object here; a binder hands it out as a Template. Attachments become
      // components of this object in the next loop.
      if (child.tag != "prototype" && !AttachmentFactory(child)) Build(child, object);
    }
    for (const TemplateNode& child : node.children) {
      const ComponentFactory attachment = AttachmentFactory(child);
      if (!attachment) continue;
      TemplateBinder& childBinder = binders.emplace_back(child, object);
      std::string type;
      // The value is not needed, but reading it marks "type" as used; otherwise Finish would
      // reject it on a <component>.
      childBinder.Value("type", type);
      childBinder.BindTo(object.Attach(attachment()));
    }
    // These components share the object's own binder, so what any of them reads counts as read for
    // the whole element.
    for (const auto& [name, value] : node.attributes) {
      if (const ComponentFactory implied = FindComponentFactory(Markup::Attribute, name)) {
        binder.BindTo(object.Attach(implied()));
      }
    }
    // The controller is bound last, so its Bind can already find the children and all the other
    // components.
    if (std::string controller; binder.Value("controller", controller)) {
      binder.BindTo(object.Attach(NamedFactory(node, controller)()));
    }
    return object;
  }

  // Once every action has been offered.
  void Finish() {
    for (TemplateBinder& binder : binders) binder.Finish();
  }

 private:
  static ComponentFactory NamedFactory(const TemplateNode& node, const std::string& type) {
    const ComponentFactory factory = FindComponentFactory(Markup::Named, type);
    if (!factory) node.Fail("there is no component \"{}\"", type);
    return factory;
  }

  static ComponentFactory AttachmentFactory(const TemplateNode& node) {
    // An unknown type on a <component> fails at once, while any other unknown tag gives null,
    // which tells Build to treat the child as an element of its own.
    return node.tag == "component" ? NamedFactory(node, node.Require("type"))
                                   : FindComponentFactory(Markup::Attachment, node.tag);
  }

  static void ReadObject(AttributeReader& reader, SceneObject& object) {
    // Without a "name" attribute the object is called after its tag, so <object> becomes "object".
    std::string name = reader.Node().tag;
    reader.Value("name", name);
    object.SetName(std::move(name));
    // Value answers true only after filling the variable, so these uninitialised locals are never
    // read when the attribute is absent.
    if (Vec3 position; reader.Value("at", position)) object.SetLocalPosition(position);
    if (Vec2 scale; reader.Value("scale", scale)) object.SetScale(scale);
    if (float degrees; reader.Value("rotation", degrees)) object.SetRotation(degrees);
    if (float alpha; reader.Value("alpha", alpha)) object.SetAlpha(alpha);
    if (float radius; reader.Value("cull-radius", radius)) object.SetCullRadius(radius);
    if (bool active; reader.Value("active", active)) object.SetActive(active);
  }

  // A deque, because Build holds references to its binders while the recursion appends more; a
  // vector would move them when it grows.
  std::deque<TemplateBinder> binders;
};

}  // namespace

Template::Template(std::string_view path, const Attributes& arguments)
    : root(&TemplateLibrary::Current().Get(path, arguments)) {}

bool Template::Exists(std::string_view path) { return TemplateLibrary::Current().Exists(path); }

SceneObject& Template::Assemble(SceneObject& parent) const {
  if (!root) throw DataError("an empty template was instantiated under {}", parent.Path());
  Assembler assembler;
  SceneObject& object = assembler.Build(*root, parent);
  assembler.Finish();
  return object;
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
  SceneObject& object = Assemble(parent);
  object.Wake();
  return object;
}

SceneObject& Template::Instantiate(SceneObject& parent, Vec3 position) const {
  SceneObject& object = Assemble(parent);
  // Set before Wake, so that the components start at this place and not where the root's "at" put
  // the object.
  object.SetPosition(position);
  object.Wake();
  return object;
}

SceneObject& Template::InstantiateHidden(SceneObject& parent) const {
  SceneObject& object = Assemble(parent);
  object.SetActive(false);
  object.Wake();
  return object;
}

bool ParseValue(std::string_view text, Template& value) {
  // Checked first because the constructor throws on a missing template, whereas a parser is to
  // answer false.
  if (!Template::Exists(text)) return false;
  value = Template(text);
  return true;
}

}  // namespace pallidora
