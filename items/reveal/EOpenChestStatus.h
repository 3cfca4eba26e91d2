#pragma once

// The kind of chest opening the reveal shows; its continue button opens the same kind again.
enum class EOpenChestStatus {
    NomalChest = 0,
    VipChest = 1,
    IceBlastx1 = 2,
    IceBlastx10 = 3,
    Eternerx1 = 4,
    Eternerx10 = 5,
    NomalChestx5 = 6,
    VipChestx5 = 7,
};

// The kinds that reveal several items and end in the result list.
constexpr bool IsMultiStatus(EOpenChestStatus status) {
    return status == EOpenChestStatus::IceBlastx10 || status == EOpenChestStatus::Eternerx10 ||
           status == EOpenChestStatus::NomalChestx5 || status == EOpenChestStatus::VipChestx5;
}
