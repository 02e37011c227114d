// Forwarding and callback routing of the mediation endpoint.
#include "commons/monetization/Ads/MaxAdServingEndpoint.h"

namespace korvel::Commons::Monetization::Ads {

using engine::AdFormat;

// Translates between the ad system's separate calls per format and one mediation service whose
// calls take an AdFormat. Outgoing calls add the format: banners and MRECs use the ad view calls,
// interstitials and rewarded ads the full-screen ones. Incoming events are split by format and
// sent to the matching listener. The constructor subscribes at once, so the service must not be
// null, but the listeners stay null until Initialize, and events before that are dropped. Revenue
// events take their own path to a separate list.
MaxAdServingEndpoint::MaxAdServingEndpoint(std::shared_ptr<engine::IAdMediationService> service,
                                           std::string sdkKey)
    : service_(std::move(service)), sdkKey_(std::move(sdkKey)) {
    Subscribe();
}

void MaxAdServingEndpoint::Initialize(IAdSystemListener* listener,
                                      IBannerEventListener* bannerListener,
                                      IRewardedVideoEventListener* rewardListener,
                                      IInterstitialVideoEventListener* interstitialListener,
                                      IMrecEventListener* mrecEventListener) {
    // The listeners are stored before the SDK starts, because an initialised event raised during
    // InitializeSdk would be dropped while systemListener_ is still null. A repeated call only
    // replaces the pointers; the subscriptions come from the constructor, so events are not
    // delivered twice.
    systemListener_ = listener;
    bannerListener_ = bannerListener;
    rewardListener_ = rewardListener;
    interstitialListener_ = interstitialListener;
    mrecListener_ = mrecEventListener;
    // InitializeSdk takes no arguments, so the key has to be set before it.
    service_->SetSdkKey(sdkKey_);
    service_->InitializeSdk();
}

void MaxAdServingEndpoint::SetConsent(const Gdpr::GdprConsent& consent) {
    service_->SetDoNotSell(false);
    // Only the ads part of the consent is passed on here.
    service_->SetHasUserConsent(consent.IsConsentGivenForAds);
}

// Shared by banners and MRECs. The position is cast by number, so Positions and
// engine::AdViewPosition have to keep matching values; reordering just one of them would still
// compile but put ads in the wrong place.
void MaxAdServingEndpoint::CreateView(AdFormat format, const std::string& unit, Positions position,
                                      int refreshRate) {
    service_->CreateAdView(format, unit, static_cast<engine::AdViewPosition>(position));
    service_->SetAdViewExtraParameter(format, unit, "adaptive_banner", "true");
    // Parameters travel as text, so a refresh rate of 30 is sent as "30".
    service_->SetAdViewExtraParameter(format, unit, "ad_refresh_seconds",
                                      std::to_string(refreshRate));
}

// There is no separate load call: creating the view is the load request, and its result arrives
// through OnAdLoaded or OnAdLoadFailed.
void MaxAdServingEndpoint::LoadBanner(const std::string& adUnitId, const BannerContext& context,
                                      int refreshRate) {
    CreateView(AdFormat::Banner, adUnitId, context.position, refreshRate);
    const auto& c = context.backgroundColor;
    // The colour is addressed by unit id and set once the view for that unit has been created.
    service_->SetBannerBackgroundColor(adUnitId, c.r, c.g, c.b, c.a);
}
// Names the unit only and creates nothing; the view comes from an earlier LoadBanner.
void MaxAdServingEndpoint::ShowBanner(const std::string& id) {
    service_->ShowAdView(AdFormat::Banner, id);
}
void MaxAdServingEndpoint::HideBanner(const std::string& id) {
    service_->HideAdView(AdFormat::Banner, id);
}
void MaxAdServingEndpoint::DestroyBanner(const std::string& id) {
    service_->DestroyAdView(AdFormat::Banner, id);
}

// Only the position is read from the context; unlike LoadBanner, no background colour is set.
void MaxAdServingEndpoint::LoadMrec(const std::string& adUnitId, const MrecContext& context,
                                    int refreshRate) {
    CreateView(AdFormat::Mrec, adUnitId, context.position, refreshRate);
}
void MaxAdServingEndpoint::ShowMrec(const std::string& id) {
    service_->ShowAdView(AdFormat::Mrec, id);
}
void MaxAdServingEndpoint::HideMrec(const std::string& id) {
    service_->HideAdView(AdFormat::Mrec, id);
}
void MaxAdServingEndpoint::DestroyMrec(const std::string& id) {
    service_->DestroyAdView(AdFormat::Mrec, id);
}

void MaxAdServingEndpoint::ShowInterstitial(const std::string& id) {
    service_->ShowFullscreen(AdFormat::Interstitial, id);
}
void MaxAdServingEndpoint::LoadInterstitial(const std::string& id) {
    service_->LoadFullscreen(AdFormat::Interstitial, id);
}
// Asks the service on each call and keeps no copy of the answer, so readiness may change between
// this question and a later show.
bool MaxAdServingEndpoint::CheckInterstitialAvailability(const std::string& id) {
    return service_->IsFullscreenReady(AdFormat::Interstitial, id);
}
// The reward is not known here; it arrives separately through OnRewardReceived.
void MaxAdServingEndpoint::ShowRewardedAd(const std::string& id) {
    service_->ShowFullscreen(AdFormat::Rewarded, id);
}
void MaxAdServingEndpoint::LoadRewardedAd(const std::string& id) {
    service_->LoadFullscreen(AdFormat::Rewarded, id);
}
bool MaxAdServingEndpoint::CheckRewardedAvailability(const std::string& id) {
    return service_->IsFullscreenReady(AdFormat::Rewarded, id);
}

// Called once, from the constructor; a second call would deliver each event twice. The lambdas
// capture this, so the scoped subscriptions are kept in subscriptions_ and share the endpoint's
// life.
void MaxAdServingEndpoint::Subscribe() {
    auto& s = *service_;
    subscriptions_.push_back(s.OnSdkInitialized.SubscribeScoped([this] {
        if (systemListener_) {
            systemListener_->OnSystemInitialized();
        }
    }));
    subscriptions_.push_back(s.OnAdLoaded.SubscribeScoped([this](AdFormat f, const std::string& u) {
        // Format and listener are tested together. A banner event without a banner listener fails
        // the first test, matches no later format and is dropped.
        if (f == AdFormat::Banner && bannerListener_) {
            bannerListener_->OnBannerAdLoadedEvent(u);
        } else if (f == AdFormat::Mrec && mrecListener_) {
            mrecListener_->OnMrecAdLoadedEvent(u);
        } else if (f == AdFormat::Interstitial && interstitialListener_) {
            interstitialListener_->OnInterstitialLoadedEvent(u);
        } else if (f == AdFormat::Rewarded && rewardListener_) {
            rewardListener_->OnRewardedAdLoadedEvent(u);
        }
    }));
    // The service's error code is passed on unchanged, for the handlers to log and report.
    subscriptions_.push_back(
        s.OnAdLoadFailed.SubscribeScoped([this](AdFormat f, const std::string& u, int code) {
            if (f == AdFormat::Banner && bannerListener_) {
                bannerListener_->OnBannerAdLoadFailedEvent(u, code);
            } else if (f == AdFormat::Mrec && mrecListener_) {
                mrecListener_->OnMrecAdLoadFailedEvent(u, code);
            } else if (f == AdFormat::Interstitial && interstitialListener_) {
                interstitialListener_->OnInterstitialLoadFailedEvent(u, code);
            } else if (f == AdFormat::Rewarded && rewardListener_) {
                rewardListener_->OnRewardedAdLoadFailedEvent(u, code);
            }
        }));
    // Full-screen formats only: banners and MRECs raise their own shown event in
    // PersistentAdsBase::Show, right after the show request.
    subscriptions_.push_back(
        s.OnAdDisplayed.SubscribeScoped([this](AdFormat f, const std::string& u) {
            if (f == AdFormat::Interstitial && interstitialListener_) {
                interstitialListener_->OnInterstitialDisplayedEvent(u);
            } else if (f == AdFormat::Rewarded && rewardListener_) {
                rewardListener_->OnRewardedAdDisplayedEvent(u);
            }
        }));
    // As with OnAdDisplayed, an event for a banner or MREC matches no branch and is ignored.
    subscriptions_.push_back(
        s.OnAdDisplayFailed.SubscribeScoped([this](AdFormat f, const std::string& u, int code) {
            if (f == AdFormat::Interstitial && interstitialListener_) {
                interstitialListener_->OnInterstitialAdFailedToDisplayEvent(u, code);
            } else if (f == AdFormat::Rewarded && rewardListener_) {
                rewardListener_->OnRewardedAdFailedToDisplayEvent(u, code);
            }
        }));
    subscriptions_.push_back(
        s.OnAdClicked.SubscribeScoped([this](AdFormat f, const std::string& u) {
            if (f == AdFormat::Banner && bannerListener_) {
                bannerListener_->OnBannerAdClickedEvent(u);
            } else if (f == AdFormat::Mrec && mrecListener_) {
                mrecListener_->OnMrecAdClickedEvent(u);
            } else if (f == AdFormat::Interstitial && interstitialListener_) {
                interstitialListener_->OnInterstitialClickedEvent(u);
            } else if (f == AdFormat::Rewarded && rewardListener_) {
                rewardListener_->OnRewardedAdClickedEvent(u);
            }
        }));
    // Closing matters only for full-screen ads, where it settles the show; banners and MRECs leave
    // the screen through their handler's Hide.
    subscriptions_.push_back(s.OnAdHidden.SubscribeScoped([this](AdFormat f, const std::string& u) {
        if (f == AdFormat::Interstitial && interstitialListener_) {
            interstitialListener_->OnInterstitialHiddenEvent(u);
        } else if (f == AdFormat::Rewarded && rewardListener_) {
            rewardListener_->OnRewardedAdHiddenEvent(u);
        }
    }));
    // Expanding and collapsing are routed only for the ad view formats, and their handlers just
    // log them.
    subscriptions_.push_back(
        s.OnAdExpanded.SubscribeScoped([this](AdFormat f, const std::string& u) {
            if (f == AdFormat::Banner && bannerListener_) {
                bannerListener_->OnBannerAdExpandedEvent(u);
            } else if (f == AdFormat::Mrec && mrecListener_) {
                mrecListener_->OnMrecAdExpandedEvent(u);
            }
        }));
    subscriptions_.push_back(
        s.OnAdCollapsed.SubscribeScoped([this](AdFormat f, const std::string& u) {
            if (f == AdFormat::Banner && bannerListener_) {
                bannerListener_->OnBannerAdCollapsedEvent(u);
            } else if (f == AdFormat::Mrec && mrecListener_) {
                mrecListener_->OnMrecAdCollapsedEvent(u);
            }
        }));
    // This event carries no format, since only rewarded ads grant rewards. A label "coins" with
    // amount 5 becomes Reward{"coins", 5}.
    subscriptions_.push_back(s.OnRewardReceived.SubscribeScoped(
        [this](const std::string& u, const std::string& label, int amount) {
            if (rewardListener_) {
                rewardListener_->OnRewardedAdReceivedRewardEvent(u, Reward{label, amount});
            }
        }));
    subscriptions_.push_back(
        s.OnRevenuePaid.SubscribeScoped([this](AdFormat f, const engine::AdImpression& info) {
            // The loop walks the live vector, so a listener must not call AddAdRevenueListener
            // from its callback: growing the vector would invalidate the iteration.
            for (const auto& listener : revenueListeners_) {
                // There is no default branch, so a format outside these four reaches no listener,
                // and a compiler that checks enum switches can point out a newly added one.
                switch (f) {
                    case AdFormat::Banner:
                        listener->OnBannerAdRevenuePaid(info.adUnitId, info);
                        break;
                    case AdFormat::Interstitial:
                        listener->OnInterstitialAdRevenuePaid(info.adUnitId, info);
                        break;
                    case AdFormat::Rewarded:
                        listener->OnRewardedAdRevenuePaid(info.adUnitId, info);
                        break;
                    case AdFormat::Mrec:
                        listener->OnMrecAdRevenuePaid(info.adUnitId, info);
                        break;
                }
            }
        }));
}

}  // namespace korvel::Commons::Monetization::Ads
