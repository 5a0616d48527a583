#pragma once

#include "platform/services/RateService.h"

namespace velkaro {

/// Counts in a record, and asks once every threshold is reached. There is no store page: rating, like declining, only
/// ends the asking.
class DesktopRatePrompt : public RateService {
public:
    void setUp(const Application& application) override;
    void setPrompt(const Prompt& prompt) override { _prompt = prompt; }
    void countLaunch() override;
    void countSignificantEvent() override;
    bool hasMetConditions() const override;
    void showDialog() override;

private:
    /// Notes the moment under `key`, and sends the notice.
    Callback<> answer(const char* key, const char* notice);

    Prompt _prompt;
};

} // namespace velkaro
