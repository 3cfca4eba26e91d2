/*
 * Advances a stored texture offset on each update while the stick is pushed and writes it to the
 * mesh's material.
 */
#include "run/tank/TankWheelFxControl.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "run/request/InGameControler.h"
#include "run/request/TouchInput.h"

RS_REGISTER_COMPONENT(TankWheelFxControl);

void TankWheelFxControl::Start() {
    if (const InGameControler* run = InGameControler::Instance.get()) {
        WheelMove = run->TouchInput;
    }
    // Scrolling goes on from the material's own offset instead of jumping to zero.
    if (const auto* mesh = GetComponent<rs::MeshRenderer>()) {
        _WheelMat = mesh->material.mainTextureOffset;
    }
}

const TouchInput* TankWheelFxControl::Stick() const {
    return dynamic_cast<const TouchInput*>(WheelMove.get());
}

void TankWheelFxControl::Update() {
    if (TouchInput::MagnitudeOf(Stick()) <= 0) {
        return;
    }
    // The stick only gates the scrolling, its deflection does not change the speed: at 0.5 a 0.02
    // s frame adds 0.01.
    const float step = rs::Time::deltaTime() * OffsetSpeed;
    (OffSetX ? _WheelMat.x : _WheelMat.y) += step;
    if (auto* mesh = GetComponent<rs::MeshRenderer>()) {
        mesh->material.mainTextureOffset = _WheelMat;
    }
}
