/*
 * Numbers the layers a node can lie on and packs sets of them into one 32-bit word that can be
 * built and tested at compile time.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace bauble {

// What cameras, rays and projectors tell nodes apart by.
enum class Layer : uint8_t {
    // The order fixes each layer's bit: a name put in the middle moves those after it and changes
    // what a number given to FromBits means.
    Default,
    UI,
    Cuttable,
    NewCuttable,
    TakePhoto,
    Spray,
    Bottle,
    Decoration,
    Pedestal,
    Jewel,
    MovePedestalPlane,
    MoveJewelPlane
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    // {UI, Spray} sets bits 1 and 5, so Bits() is 2 + 32 = 34.
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= bit(layer);
    }
    static constexpr LayerMask All() { return LayerMask(~0u); }
    // Bit n stands for layer n.
    static constexpr LayerMask FromBits(uint32_t bits) { return LayerMask(bits); }
    constexpr uint32_t Bits() const { return bits; }

    constexpr bool Has(Layer layer) const { return (bits & bit(layer)) != 0; }
    constexpr LayerMask With(Layer layer) const { return LayerMask(bits | bit(layer)); }
    constexpr LayerMask Without(Layer layer) const { return LayerMask(bits & ~bit(layer)); }
    bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(uint32_t bits) : bits(bits) {}
    static constexpr uint32_t bit(Layer layer) { return 1u << static_cast<int>(layer); }

    uint32_t bits = 0;
};

}  // namespace bauble
