/*
 * Loads each template's XML once, then expands it with the arguments into a finished tree that is
 * kept for later calls. On a miss, Get calls Expand, which binds the parameters; ExpandOne and
 * ExpandInto then recurse through the elements, and a use element leads back into Expand. A Scope
 * carries one template's values and its caller's content down that recursion. The constructor
 * reads the theme first, because ApplyStyles looks styles up while elements are built.
 */
#include "engine/templates/template_library.h"

#include "engine/templates/attribute_values.h"

namespace pallidora {
namespace {

constexpr int kDeepestNesting = 16;

// Replaces each {name} that has a value. Other braces stay, for texts such as "{0}".
std::string Substitute(std::string text, const Attributes& values) {
  // An inserted value is skipped, not searched again, so braces inside it stay literal. An unknown
  // name advances by one character only: in "{{a}" the first brace finds nothing, and the second
  // still matches a.
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    const std::string* value = FindAttribute(values, std::string_view(text).substr(open + 1, close - open - 1));
    if (value) text.replace(open, close - open + 1, *value);
    open += value ? value->size() : 1;
  }
  return text;
}

}  // namespace

struct TemplateLibrary::Scope {
  Attributes values;
  std::vector<TemplateNode> content;  // what the user of this template put inside its <use>
  int depth;
};

TemplateLibrary::TemplateLibrary(std::filesystem::path folder) : folder(std::move(folder)) {
  for (TemplateNode& entry : TemplateNode::Load(FileOf("Theme")).children) {
    const std::string name = entry.Require("name");
    entry.Take("name");
    if (entry.tag == "color") {
      if (!ParseValue(entry.Require("value"), colors[name])) entry.Fail("\"{}\" is no colour", name);
    } else if (entry.tag == "style") {
      // A style may build only on styles written above it, since they are flattened in file order
      // and an unknown name fails.
      ApplyStyles(entry);
      styles[name] = std::move(entry.attributes);
    } else {
      entry.Fail("a theme holds no <{}>", entry.tag);
    }
  }
}

std::filesystem::path TemplateLibrary::FileOf(std::string_view path) const {
  return folder / fmt::format("{}.xml", path);
}

bool TemplateLibrary::Exists(std::string_view path) const {
  return sources.contains(path) || std::filesystem::exists(FileOf(path));
}

std::optional<Color> TemplateLibrary::FindColor(std::string_view name) const {
  const auto place = colors.find(name);
  return place == colors.end() ? std::nullopt : std::optional(place->second);
}

const TemplateNode& TemplateLibrary::Get(std::string_view path, const Attributes& arguments) {
  std::string key(path);
  // Arguments join the key in the order given, so the same arguments in another order are expanded
  // and kept separately.
  for (const auto& [name, value] : arguments) key += fmt::format("\n{}={}", name, value);
  if (const auto known = expanded.find(key); known != expanded.end()) return known->second;

  TemplateNode root = Expand(path, arguments, {}, 0);
  if (!root.Find("name")) root.Set("name", std::filesystem::path(path).filename());
  // References into a std::map survive later insertions, so the caller can keep this one while
  // other templates are expanded.
  return expanded.emplace(std::move(key), std::move(root)).first->second;
}

TemplateNode TemplateLibrary::Expand(std::string_view path, const Attributes& arguments,
                                     std::vector<TemplateNode> content, int depth) {
  auto known = sources.find(path);
  if (known == sources.end()) known = sources.emplace(path, TemplateNode::Load(FileOf(path))).first;
  // This is a copy because Set below changes the root, and the cached source must stay as written
  // for the next use.
  TemplateNode source = known->second;
  if (depth > kDeepestNesting) source.Fail("the template uses itself");

  Scope scope{.content = std::move(content), .depth = depth};
  for (const TemplateNode& child : source.children) {
    if (child.tag != "param") continue;
    const std::string& name = child.Require("name");
    const std::string* value = FindAttribute(arguments, name);
    scope.values.emplace_back(name, value ? *value : child.Require("default"));
  }
  // An argument that is no parameter sets an attribute of the root.
  for (const auto& [name, value] : arguments) {
    // Setting it before expansion makes the argument the element's own attribute, so it wins over
    // the root's styles.
    if (!FindAttribute(scope.values, name)) source.Set(name, value);
  }

  std::optional<TemplateNode> root = ExpandOne(source, scope);
  if (!root) source.Fail("the root cannot be left out");
  // Content that is still here met no slot, and goes after the root's own children.
  std::ranges::move(scope.content, std::back_inserter(root->children));
  return std::move(*root);
}

void TemplateLibrary::ExpandInto(std::vector<TemplateNode>& output, const TemplateNode& source, Scope& scope) {
  if (source.tag == "param") return;
  if (source.tag == "slot") {
    // The first slot reached takes all the content and leaves none for later ones. The content was
    // already expanded with the caller's values, so nothing is substituted into it here.
    std::ranges::move(std::exchange(scope.content, {}), std::back_inserter(output));
    return;
  }
  const std::string* repeat = source.Find("repeat");
  int count = 1;
  if (repeat && !ParseValue(Substitute(*repeat, scope.values), count)) source.Fail("\"repeat\" is no number");
  const Attributes outerValues = scope.values;
  for (int i = 0; i < count; ++i) {
    // The pair goes in front because FindAttribute returns the first match, so an inner repeat
    // hides the outer index. With a repeat of 3, index runs 0, 1, 2 and number 1, 2, 3; a count of
    // zero or less yields nothing.
    if (repeat)
      scope.values.insert(scope.values.begin(), {{"index", std::to_string(i)}, {"number", std::to_string(i + 1)}});
    if (std::optional<TemplateNode> node = ExpandOne(source, scope)) output.push_back(std::move(*node));
    if (repeat) scope.values = outerValues;
  }
}

std::optional<TemplateNode> TemplateLibrary::ExpandOne(const TemplateNode& source, Scope& scope) {
  TemplateNode node{.tag = source.tag, .location = source.location};
  for (const auto& [name, written] : source.attributes) {
    std::string value = Substitute(written, scope.values);
    if (name == "if" && (value.empty() || value == "false")) return std::nullopt;
    // A parameter that was left empty takes its attribute with it.
    const bool emptied = value.empty() && !written.empty();
    // Dropping an emptied attribute lets a style, or the default of a used template's parameter,
    // fill the gap.
    if (name != "if" && name != "repeat" && !emptied) node.attributes.emplace_back(name, std::move(value));
  }
  for (const TemplateNode& child : source.children) ExpandInto(node.children, child, scope);

  // A use element gets no styles here: its style attribute travels on as an argument to the
  // template.
  if (node.tag != "use") {
    ApplyStyles(node);
    return node;
  }
  const std::string path = node.Take("template");
  if (!Exists(path)) node.Fail("there is no template \"{}\"", path);
  TemplateNode used = Expand(path, node.attributes, std::move(node.children), scope.depth + 1);
  used.location = fmt::format("{} (using {})", node.location, path);
  return used;
}

void TemplateLibrary::ApplyStyles(TemplateNode& node) const {
  const std::string list = node.Take("style");
  const std::vector<std::string_view> names = SplitWords(list);
  // What the element says itself comes first, then the later style before the earlier.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const auto style = styles.find(*name);
    if (style == styles.end()) node.Fail("there is no style \"{}\"", *name);
    for (const auto& [key, value] : style->second) {
      if (!node.Find(key)) node.attributes.emplace_back(key, value);
    }
  }
}

}  // namespace pallidora
