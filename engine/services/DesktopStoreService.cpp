// Catalogue, dialog, receipts and deliveries of the desktop store.
#include "engine/services/DesktopStoreService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Simulates a store around a queue: InitiatePurchase and RestoreTransactions post actions to
// posted_, and Update runs them, so the listener is never called from inside those two calls.
// Initialize records the products and the listener, and the following Update opens the store. A
// purchase goes from the presenter's or the settings' answer to Answered, which saves a receipt,
// and then to Deliver, which offers it to the listener. Complete closes that receipt at once or
// later, through ConfirmPendingPurchase. These steps share receipts_, which is written to disk
// after each payment and each completion.
std::string Symbol(const std::string& code) {
    if (code == "USD")
        return "$";
    if (code == "EUR")
        return "\u20ac";
    if (code == "GBP")
        return "\u00a3";
    return {};
}

}  // namespace

DesktopStoreService::DesktopStoreService(std::filesystem::path receiptsFolder,
                                         DesktopStoreSettings settings)
    : receiptsFile_(std::move(receiptsFolder) / ReceiptsFileName), settings_(std::move(settings)) {
    // Runs before any Initialize, so receipts still owed and the transaction counter are in place
    // when the store opens.
    LoadReceipts();
}

std::string DesktopStoreService::FormatPrice(double price, const std::string& isoCurrencyCode) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", price);
    const std::string symbol = Symbol(isoCurrencyCode);
    // A code that Symbol does not know follows the digits instead: 500 with "JPY" becomes "500.00
    // JPY".
    return symbol.empty() ? std::string(digits) + " " + isoCurrencyCode : symbol + digits;
}

std::vector<StoreCatalogItem> DesktopStoreService::DefaultCatalog() const {
    std::vector<StoreCatalogItem> items;
    for (const auto& product : settings_.catalogue) {
        // The catalogue's store price is in dollars whatever the player pays in.
        items.push_back({product.productId, product.type, product.price});
    }
    return items;
}

void DesktopStoreService::StartOnlineServices(const std::string&) {
    // Only the first call has an effect; a repeated one cannot push a Ready state back to Pending.
    if (online_ == StoreOnlineServicesState::NotStarted)
        online_ = StoreOnlineServicesState::Pending;
}

void DesktopStoreService::Initialize(std::vector<StoreProductDefinition> products,
                                     std::weak_ptr<IStoreListener> listener) {
    listener_ = std::move(listener);
    // A new call replaces the whole product set. If an id is listed twice, the later type wins.
    registered_.clear();
    for (const auto& product : products)
        registered_[product.id] = product.type;
    // Opening is left to Update, so the listener hears nothing until this call has returned.
    initializePending_ = true;
}

// Returns a pointer into settings_.catalogue, so it must not be kept across SetSettings. With
// duplicate ids the first entry wins.
const DesktopStoreProduct* DesktopStoreService::CatalogueEntry(const std::string& id) const {
    for (const auto& product : settings_.catalogue) {
        if (product.productId == id)
            return &product;
    }
    return nullptr;
}

bool DesktopStoreService::IsOwnedType(const std::string& id) const {
    const auto found = registered_.find(id);
    // An id that was not registered answers false, just like a consumable.
    return found != registered_.end() && found->second != StoreProductType::Consumable;
}

std::optional<StoreProduct> DesktopStoreService::Product(const std::string& id) const {
    const auto* entry = CatalogueEntry(id);
    // A product needs both a catalogue entry, for its price and texts, and a registration, for its
    // type. This check also guarantees that registered_.at below finds the id.
    if (!initialized_ || entry == nullptr || !registered_.contains(id))
        return std::nullopt;
    StoreProduct product;
    product.id = id;
    product.type = registered_.at(id);
    product.localizedTitle = entry->title.empty() ? id : entry->title;
    product.localizedPrice = entry->price;
    product.isoCurrencyCode = entry->isoCurrencyCode;
    product.localizedPriceString = entry->priceText.empty()
                                       ? FormatPrice(entry->price, entry->isoCurrencyCode)
                                       : entry->priceText;
    if (IsOwnedType(id)) {
        for (const auto& receipt : receipts_) {
            // One delivered receipt is enough. A purchase that is paid but not yet taken by the
            // game does not count as owned.
            product.hasReceipt = product.hasReceipt || (receipt.productId == id && receipt.delivered);
        }
    }
    return product;
}

void DesktopStoreService::InitiatePurchase(const std::string& productId) {
    if (!initialized_) {
        // Refusals are posted rather than reported here, so the caller has returned before its
        // listener is told.
        Post([this, productId] {
            Fail(productId, PurchasingUnavailable, "The store is not ready");
        });
        return;
    }
    auto product = Product(productId);
    if (!product) {
        Post([this, productId] {
            Fail(productId, ProductUnavailable, "The store does not sell this product");
        });
        return;
    }
    // Checked after the product, so an unknown id is reported as ProductUnavailable even while
    // another purchase is open. The flag stays set until Answered runs from the queue, so a second
    // purchase in the same frame is refused even without a dialog.
    if (purchaseOpen_) {
        Post([this, productId] {
            Fail(productId, ExistingPurchasePending, "Another purchase is being confirmed");
        });
        return;
    }
    purchaseOpen_ = true;
    if (presenter_) {
        // The sheet may answer after the store is gone (the UI closing last).
        std::weak_ptr<bool> alive = alive_;
        // The answer goes through the queue too, so a presenter that calls back immediately still
        // gets Answered run from Update, not from inside PresentPurchase.
        presenter_->PresentPurchase(*product, [this, alive, productId](bool confirmed) {
            if (!alive.expired())
                Post([this, productId, confirmed] { Answered(productId, confirmed); });
        });
    } else {
        // The settings are read now; changing answerWithoutDialog before the action runs does not
        // alter this purchase.
        const bool confirmed = settings_.answerWithoutDialog == DesktopPurchaseAnswer::Buy;
        Post([this, productId, confirmed] { Answered(productId, confirmed); });
    }
}

void DesktopStoreService::Answered(const std::string& productId, bool confirmed) {
    // Cleared before any failure is reported, so a listener may start another purchase from within
    // OnPurchaseFailed.
    purchaseOpen_ = false;
    if (!confirmed) {
        Fail(productId, UserCancelled, "The player cancelled the purchase");
        return;
    }
    if (settings_.declinePayments) {
        Fail(productId, PaymentDeclined, "The test store declined the payment");
        return;
    }
    // The receipt is written before the game hears of it: a quit from here on leaves a paid
    // purchase that the next start delivers.
    Receipt receipt{productId, "desktop-" + std::to_string(nextTransaction_++), false};
    receipts_.push_back(receipt);
    WriteReceipts();
    // The delivery carries the transaction id, not a reference, because receipts_ can grow or
    // shrink before the action runs.
    Post([this, id = receipt.transactionId] { Deliver(id); });
}

void DesktopStoreService::Deliver(const std::string& transactionId) {
    auto found = std::find_if(receipts_.begin(), receipts_.end(), [&](const Receipt& receipt) {
        return receipt.transactionId == transactionId;
    });
    if (found == receipts_.end())
        return;
    // Without a listener the receipt stays undelivered, and it is offered again when the store
    // next opens.
    auto listener = listener_.lock();
    if (!listener)
        return;
    // Copied because ProcessPurchase may change receipts_ and so invalidate found.
    const std::string productId = found->productId;
    const bool completed = listener->ProcessPurchase(productId);
    // The listener may have started more store work; look the receipt up again.
    found = std::find_if(receipts_.begin(), receipts_.end(), [&](const Receipt& receipt) {
        return receipt.transactionId == transactionId;
    });
    if (found == receipts_.end())
        return;
    // True means the game has taken the product. False keeps the receipt open until
    // ConfirmPendingPurchase is called for its product.
    if (completed) {
        Complete(found);
    } else {
        found->awaitingConfirmation = true;
    }
}

void DesktopStoreService::ConfirmPendingPurchase(const std::string& productId) {
    // Receipts are kept in order of purchase, so when two of the same product are waiting, each
    // call confirms one, the oldest first. With none waiting, nothing happens.
    auto found = std::find_if(receipts_.begin(), receipts_.end(), [&](const Receipt& receipt) {
        return receipt.productId == productId && receipt.awaitingConfirmation;
    });
    if (found != receipts_.end())
        Complete(found);
}

// Owned products keep their receipt, which hasReceipt and RestoreTransactions rely on; other
// receipts are erased, so they cannot be restored. The iterator must not be used after this call.
void DesktopStoreService::Complete(std::vector<Receipt>::iterator receipt) {
    if (IsOwnedType(receipt->productId)) {
        receipt->delivered = true;
        receipt->awaitingConfirmation = false;
    } else {
        receipts_.erase(receipt);
    }
    WriteReceipts();
}

void DesktopStoreService::Fail(const std::string& productId, const std::string& reason,
                               const std::string& message) {
    // If the listener is gone, the failure is dropped.
    if (auto listener = listener_.lock())
        listener->OnPurchaseFailed(productId, reason, message);
}

void DesktopStoreService::RestoreTransactions(
    std::function<void(bool, const std::string&)> onDone) {
    // Readiness is checked when the action runs. A restore requested right after Initialize can
    // therefore succeed, since Update opens the store before it runs the queue.
    Post([this, onDone = std::move(onDone)] {
        if (!initialized_) {
            if (onDone)
                onDone(false, "The store is not ready");
            return;
        }
        auto listener = listener_.lock();
        // The ids are collected first, because ProcessPurchase may lead to changes in receipts_
        // that would break a loop over it.
        std::vector<std::string> owned;
        for (const auto& receipt : receipts_) {
            if (receipt.delivered && IsOwnedType(receipt.productId))
                owned.push_back(receipt.productId);
        }
        for (const auto& id : owned) {
            if (listener)
                (void)listener->ProcessPurchase(id);
        }
        if (onDone)
            onDone(true, "");
    });
}

// Covers receipts not yet offered as well as those awaiting confirmation. An id appears once per
// receipt, so it can repeat.
std::vector<std::string> DesktopStoreService::PendingDeliveries() const {
    std::vector<std::string> ids;
    for (const auto& receipt : receipts_) {
        if (!receipt.delivered)
            ids.push_back(receipt.productId);
    }
    return ids;
}

void DesktopStoreService::Update(float) {
    if (online_ == StoreOnlineServicesState::Pending) {
        online_ = StoreOnlineServicesState::Ready;
    }
    if (initializePending_) {
        // Cleared before the listener is called, so an Initialize made from its callback is kept
        // for the next frame.
        initializePending_ = false;
        auto listener = listener_.lock();
        if (settings_.failInitialization) {
            if (listener)
                listener->OnStoreInitializeFailed(PurchasingUnavailable,
                                                  "The test store is set to fail its start");
        } else {
            // Set before the callback, so the listener can already query products and start
            // purchases in OnStoreInitialized.
            initialized_ = true;
            if (listener)
                listener->OnStoreInitialized();
            // Paid but never delivered: the game quit in between.
            for (const auto& receipt : receipts_) {
                // Posted before the queue is taken below, so these deliveries run in this same
                // Update, after OnStoreInitialized.
                if (!receipt.delivered)
                    Post([this, id = receipt.transactionId] { Deliver(id); });
            }
        }
    }
    // Answers posted while these run wait for the next frame.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& action : posted)
        action();
}

void DesktopStoreService::LoadReceipts() {
    std::error_code error;
    // No file is the normal first start: the list stays empty and numbering begins at 1.
    if (!std::filesystem::exists(receiptsFile_, error))
        return;
    std::ifstream in(receiptsFile_);
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object check below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    // Loading is all or nothing: one bad entry also drops the receipts read before it.
    auto refuse = [this](const std::string& why) {
        receiptsError_ = "[Store] " + receiptsFile_.string() + ": " + why;
        Debug::LogError(receiptsError_);
        // Kept aside, never overwritten: a receipt in it may still be owed to the player.
        std::error_code moved;
        std::filesystem::rename(receiptsFile_, receiptsFile_.string() + ".unreadable", moved);
        receipts_.clear();
    };
    if (!json.is_object() || !json.contains("receipts") || !json["receipts"].is_array()) {
        refuse("field 'receipts' must be a list");
        return;
    }
    const auto& list = json["receipts"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const std::string field = "receipts[" + std::to_string(i) + "]";
        if (!item.is_object() || !item.contains("productId") || !item["productId"].is_string() ||
            !item.contains("transactionId") || !item["transactionId"].is_string() ||
            !item.contains("delivered") || !item["delivered"].is_boolean()) {
            refuse("field '" + field +
                   "' must hold a productId, a transactionId and a delivered flag");
            return;
        }
        // awaitingConfirmation starts false, so an undelivered receipt is offered afresh.
        receipts_.push_back({item["productId"].get<std::string>(),
                             item["transactionId"].get<std::string>(),
                             item["delivered"].get<bool>()});
    }
    if (json.contains("nextTransaction") && json["nextTransaction"].is_number_integer())
        nextTransaction_ = json["nextTransaction"].get<int>();
}

void DesktopStoreService::WriteReceipts() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& receipt : receipts_) {
        list.push_back({{"productId", receipt.productId},
                        {"transactionId", receipt.transactionId},
                        {"delivered", receipt.delivered}});
    }
    const nlohmann::json json{{"receipts", list}, {"nextTransaction", nextTransaction_}};
    std::error_code error;
    std::filesystem::create_directories(receiptsFile_.parent_path(), error);
    // Written beside the real file and then renamed over it, so a quit halfway through leaves the
    // previous receipts intact.
    const auto temporary = receiptsFile_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2);
        // Flushing makes late write errors show in the stream state before it is tested. The
        // enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            Debug::LogError("[Store] Could not write " + temporary);
            return;
        }
    }
    std::filesystem::rename(temporary, receiptsFile_, error);
    if (error)
        Debug::LogError("[Store] Could not replace " + receiptsFile_.string() + ": " +
                        error.message());
}

}  // namespace engine
