// The screens and effects the gameplay scene creates from templates: the
// HUD, the objective panel, the loading screen, the health shop and the
// small effects they use. Registered in the resources under the names the
// template registry serves.
#pragma once

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

void RegisterGameplayTemplates(eng::Resources& resources);
// The full-screen fade panel of a scene.
void BuildFadePanel(eng::GameObject& root);
