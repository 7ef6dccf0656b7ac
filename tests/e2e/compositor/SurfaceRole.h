#pragma once

#include <string>

// What a surface is to the compositor (a layer surface, a subsurface): told of its surface's
// commits and of its end.
class ISurfaceRole {
public:
    // How the compositor's lines name the surface: "layer surface on output 1".
    virtual std::string Name() const = 0;
    // The number of the output the surface shows on; 0 for none.
    virtual int OutputNumber() const = 0;
    // The surface's new state took effect.
    virtual void Committed() = 0;
    // The surface is destroyed while the role still stands.
    virtual void SurfaceGone() = 0;

protected:
    ~ISurfaceRole() = default;
};
