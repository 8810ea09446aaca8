#pragma once

#include "framework/Prelude.h"

namespace Tolva::Manager {

/// The result of a server request. Any other HTTP status travels as its own number.
enum class eStatusCode {
    LostConnect = -1, ///< The device is offline; nothing was sent.
    Success = 200,
    Fail_400 = 400,
    Fail_401 = 401,
    Fail_500 = 500,
    TimeOut = 600, ///< The transfer failed, was aborted or timed out.
};

using OnNetResultDelegate = Callback<eStatusCode>;

} // namespace Tolva::Manager

namespace Tolva {
using Manager::eStatusCode;
using Manager::OnNetResultDelegate;
} // namespace Tolva
