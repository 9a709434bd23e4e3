// Resources by path: text files (languages, JSON documents) and templates.
// Text is embedded into the binary at build time and registered at start.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace eng {

class Resources {
 public:
  void AddText(std::string path, std::string text) { texts_[std::move(path)] = std::move(text); }
  std::optional<std::string> Text(const std::string& path) const {
    auto it = texts_.find(path);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
  }
  bool HasText(const std::string& path) const { return texts_.count(path) != 0; }

  void AddTemplate(std::string path, Template t) { templates_[std::move(path)] = std::move(t); }
  // Tests take one out to see the game without it.
  void RemoveTemplate(const std::string& path) { templates_.erase(path); }
  const Template* LoadTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
  }
  // Every template's path, sorted (tests walk them all).
  std::vector<std::string> TemplatePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, t] : templates_) paths.push_back(path);
    return paths;
  }

  // Sprites are drawn procedurally by the renderer; the game only needs
  // their native pixel size.
  void AddSprite(std::string name, Vec2 size) { sprites_[std::move(name)] = size; }
  std::optional<Vec2> SpriteSize(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, std::string> texts_;
  std::map<std::string, Template> templates_;
  std::map<std::string, Vec2> sprites_;
};

}  // namespace eng
