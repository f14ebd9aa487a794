/*
 * Finds pictures, rigs and state machines by name and keeps each parsed result in a map under its
 * file path, so that later requests get the stored pointer.
 */
#include "platform/animation/Art.h"

namespace vuzevoz {
namespace {

template <class Pointer, class Parse>
Pointer LoadOnce(std::map<std::string, Pointer>& loaded, const Resources& resources, const std::string& file,
                 Parse parse) {
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
  const std::string text = resources.Load(file);
  // Loading stays outside the try, so its own errors pass unchanged. An entry is made only after
  // parsing succeeds, and a damaged asset is therefore read again at the next request.
  try {
    Pointer parsed = parse(text);
    return loaded[file] = std::move(parsed);
  } catch (const std::exception& error) {
    throw std::runtime_error("The asset " + file + " is damaged: " + error.what());
  }
}

}  // namespace

PicturePtr Art::LoadPicture(const std::string& name) {
  return LoadOnce(pictures, resources, "art/" + name + ".svg", Picture::FromSvg);
}

RigPtr Art::LoadRig(const std::string& name) {
  return LoadOnce(rigs, resources, "art/" + name + ".svg", Rig::FromSvg);
}

AnimatorController Art::LoadLook(const std::string& rig, const std::string& animation) {
  return {LoadRig(rig),
          LoadOnce(machines, resources, "animations/" + animation + ".json", StateMachine::FromJson)};
}

}  // namespace vuzevoz
